#pragma once
// The commands of hemline-assets. Each returns the process's exit status and reports
// on the streams given; the catalogue commands rewrite its files only when every row is good.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace hemline_assets {

// Where the commands write and what they read.
struct Context {
  std::filesystem::path catalogue = "assets/catalogue";
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
};

// Exit statuses.
constexpr int kDone = 0;
constexpr int kBadInput = 1;

// Prices and timings of the products, one data row each, in catalogue order.
int ImportProducts(const Context& context, const std::filesystem::path& csv);
// Licence memberships of the products, one data row each.
int ImportLicenses(const Context& context, const std::filesystem::path& csv);
// Deals the products out to the licences at random, reproducibly for one seed.
int AssignLicenses(const Context& context, uint64_t seed);
// Sets the products' icons from a list of one name a line.
int AssignIcons(const Context& context, const std::filesystem::path& list);

// Registers the framework's asset types with the create-asset menu.
void RegisterAssetTypes();
// Lists the asset types: menu path and default file name.
int ListNewAssets(const Context& context);
// Writes a new asset of the menu entry into `folder`, as `name`.json (by default, after the default file name).
int NewAsset(const Context& context, const std::string& menuPath, std::string name,
             const std::filesystem::path& folder);

}  // namespace hemline_assets
