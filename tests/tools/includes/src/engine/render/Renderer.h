#pragma once
#include <GLES3/gl3.h>  // bad: a library header in a header

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"  // bad: render sits below ui
