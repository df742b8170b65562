#pragma once

// Private to the .cpp files of this folder.
#include <GLES3/gl3.h>
