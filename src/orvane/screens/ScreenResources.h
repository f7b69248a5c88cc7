#pragma once
// What the screens bring to the running game: their asset types in the
// create-asset menu, their default backdrop among the resources, and their
// settings from the assets folder.

#include <string>
#include <vector>

namespace Orvane::UI {

// The resource name of the backdrop that popups stand on unless told otherwise.
inline constexpr const char* kDefaultPopupBackdrop = "DefaultPopupBackdrop";

// Registers the types and the backdrop, then loads every asset file of `folder`
// (the settings and their transitions; absent fields keep their defaults)
// unless the settings are loaded already. Returns whether there was no problem.
bool Install(const std::string& folder, std::vector<std::string>& errors);
// The asset types alone, for tools and tests.
void RegisterTypes();

}  // namespace Orvane::UI
