# Writes to OUT every character of the page SOURCE that is not ASCII, on one
# line: the Japanese of a page written by hand, for the faces' cut. Its Latin
# text stays in the device's faces. Run with -P.
file(READ ${SOURCE} text)
string(REGEX REPLACE "[ -~\t\r\n]" "" text "${text}")
file(WRITE ${OUT} "# The characters of ${SOURCE} beyond ASCII\n${text}\n")
