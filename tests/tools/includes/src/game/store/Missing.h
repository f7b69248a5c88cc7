#pragma once
#include "orvane/Nothing.h"  // bad: the game never includes the framework, even a header not written yet
