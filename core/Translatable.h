// LAB_TEXT: marks a Greek text in plain C++ (the contents models, the item tables) as one the pupil
// reads, so that Qt's translation tools collect it; the text itself is unchanged. It is translated where
// it is shown, in the context given (always "Lab" for the names, captions and hints).
#pragma once

#define LAB_TEXT(context, text) text
