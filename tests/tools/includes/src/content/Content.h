#pragma once
#include "app/App.h"  // bad: content may not include app
#include "game/store/Store.h"
#include "orvane/core/Screen.h"  // bad: content may not include orvane
#include "services/Ads.h"
