#pragma once
#include "../../content/Content.h"  // bad: a relative path is followed too
