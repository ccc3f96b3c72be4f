// What kind of item a beaker takes material from, as far as its contents arithmetic cares.
#pragma once

enum class TSourceKind { Bottle, Box, Beaker, Cylinder };
