#pragma once

#include <QString>

// The filters of the dialog that chooses an exercise's picture, in the form
// the file dialogs take (filters apart by ";;"): the program's own "JPEG
// Files" filter first, then "All pictures", every format this Qt can read.
QString PictureFileFilter();
