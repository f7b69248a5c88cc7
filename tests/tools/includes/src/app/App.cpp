#include "app/App.h"

#include <CLI/CLI.hpp>

#include "content/Content.h"
#include "engine/core/Object.h"
#include "game/store/Store.h"
#include "orvane/core/Screen.h"
#include "services/Ads.h"
