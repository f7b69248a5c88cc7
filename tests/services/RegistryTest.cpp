#include "services/Registry.h"
#include "services/ServicesFixture.h"
#include "services/ToastPort.h"
#include "services/local/StandIns.h"

namespace services {
namespace {

class CountingToast final : public ToastPort {
 public:
  void Show(std::string_view) override { ++shown; }
  int shown = 0;
};

using RegistryTest = ServicesFixture;

TEST_F(RegistryTest, GetFindsWhatWasInstalledAndThrowsWithoutIt) {
  EXPECT_THROW(Get<ToastPort>(), engine::InvalidOperationError);
  auto toast = std::make_unique<CountingToast>();
  // Taken before the move, because Install receives the ownership; the pointer may be used only
  // until UninstallAll.
  CountingToast* installed = toast.get();
  Install<ToastPort>(std::move(toast));
  Get<ToastPort>().Show("No internet connection!");
  EXPECT_EQ(installed->shown, 1);
  UninstallAll();
  EXPECT_FALSE(IsInstalled<ToastPort>());
}

TEST_F(RegistryTest, StandInsFillEveryPort) {
  local::InstallStandIns(ServiceSettings{});
  // Wrapping in mp_identity passes each port as a type, without constructing the port itself.
  boost::mp11::mp_for_each<boost::mp11::mp_transform<boost::mp11::mp_identity, Ports>>(
      [](auto port) { EXPECT_TRUE(IsInstalled<typename decltype(port)::type>()); });
}

}  // namespace
}  // namespace services
