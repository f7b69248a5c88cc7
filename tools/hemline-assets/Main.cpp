// hemline-assets: runs the catalogue's authoring tools on its files, and writes new
// asset documents for the types of the create-asset menu.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "AssetCommands.h"

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"Fills the catalogue's asset files from spreadsheet exports and writes new asset documents."};
  app.require_subcommand(1);
  app.fallthrough();  // --catalogue may follow the command
  hemline_assets::Context context{"assets/catalogue", &std::cout, &std::cerr};
  app.add_option("--catalogue", context.catalogue, "the folder of the catalogue's asset files")->capture_default_str();

  std::string input;
  auto* products = app.add_subcommand("import-products", "prices and timings of the products from a CSV file");
  products->add_option("CSV", input, "columns ID, Unit Price, Market Price, Rate, Time Transport")->required();
  auto* licenses = app.add_subcommand("import-licenses", "licence of each product from a CSV file");
  licenses->add_option("CSV", input, "columns ID, Licenses (a licence's index)")->required();
  uint64_t seed = 0;
  auto* dealt = app.add_subcommand("assign-licenses", "5 to 7 random products for each licence");
  dealt->add_option("--seed", seed, "the same seed deals the same products")->capture_default_str();
  auto* icons = app.add_subcommand("assign-icons", "the products' icons from a list, one name a line");
  icons->add_option("LIST", input, "icon names in the products' order")->required();
  std::string menuPath, name;
  std::filesystem::path folder = ".";
  auto* fresh = app.add_subcommand("new", "list the asset types, or write a new asset of one");
  fresh->add_option("PATH", menuPath, "the menu path of the asset type");
  fresh->add_option("NAME", name, "the asset's name (default: after the default file name)");
  fresh->add_option("--out", folder, "the folder to write into")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  if (products->parsed()) return hemline_assets::ImportProducts(context, input);
  if (licenses->parsed()) return hemline_assets::ImportLicenses(context, input);
  if (dealt->parsed()) return hemline_assets::AssignLicenses(context, seed);
  if (icons->parsed()) return hemline_assets::AssignIcons(context, input);
  hemline_assets::RegisterAssetTypes();
  if (menuPath.empty()) return hemline_assets::ListNewAssets(context);
  return hemline_assets::NewAsset(context, menuPath, name, folder);
}

}  // namespace

// The commands report bad input themselves; any other error ends the program with its
// message and a failing status rather than an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "hemline-assets: " << e.what() << '\n';
    return EXIT_FAILURE;
  }
}
