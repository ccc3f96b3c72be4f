; Read by makensis before the installer script: a 64-bit installer of Unicode texts, as the programs are
; 64-bit and their names Greek.
Target amd64-unicode
