#pragma once
// The checkout counter: it keeps the queue, lays the front customer's items out,
// lets the player (or the hired cashier) scan them, takes cash with change or a
// card, books the payment and moves the queue up. Working it swaps the player's
// view for the counter camera.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/player/Interactable.h"

namespace game {

class CustomerFSM;
class InteractionButton;
class Item;

// The layers that a tap at the counter is cast against: all but those that rays ignore and the
// player's own body, which the counter's view, from behind and above the player, looks past.
int32_t CounterTapLayers();

class CashierTable : public Interactable {
 public:
  static constexpr float kScanCooldown = 0.2f;
  // The experience a payment earns.
  static constexpr int kCheckoutExp = 100;

  std::vector<engine::Ref<engine::Transform>> queuePos;  // spot 0 is at the counter
  // Counter slots for T-shirts, and for every other product.
  std::vector<engine::Ref<engine::Transform>> itemPos, itemPosBag;
  engine::Ref<engine::Transform> itemPosDone;
  engine::Ref<engine::Node> cashierCam;
  std::vector<engine::Ref<CustomerFSM>> npcQueue;  // the front one at the counter
  // Where the player stands to work the counter; queued customers face it.
  engine::Ref<engine::Transform> playerPos;
  // Where change appears (and the customer's cash is put down), and where it is stacked.
  engine::Ref<engine::Transform> cashSpawnPos, cashDisplacePos;
  bool customerReady = false;
  // The counter's screen.
  engine::Ref<engine::Text> title, cardTitle, price, receive, change, give;
  engine::Ref<engine::Transform> cardPos;
  // The bag on the counter; its first child is the visible bag.
  engine::Ref<engine::Transform> posBag;
  engine::Ref<engine::Animator> baganim;
  // Notes of 1, 5, 10, 20 and 50, and coins of 0.01, 0.05, 0.10, 0.25 and 0.50.
  engine::Ref<engine::Node> cash1USDPrefab, cash5USDPrefab, cash10USDPrefab, cash20USDPrefab, cash50USDPrefab;
  engine::Ref<engine::Node> coin1cPrefab, coin5cPrefab, coin10cPrefab, coin25cPrefab, coin50cPrefab;
  engine::Event<> onCustomerReady, paymentSuccess, onItemCheckoutDone;
  // What the customer handed over: the cash, or the total for a card.
  float receivedMoney = 0;
  bool haveCashierNPC = false;
  float totalPrice = 0;
  // A checkout is in progress, from the customer's arrival to the accepted payment.
  bool exchangeMoneyPhase = false;
  // Payments accepted since the scene started.
  int checkoutCount = 0;
  // The hired cashier's scanning runs.
  bool checkingOut = false;
  int checkOutItemCount = 0;
  engine::Ref<InteractionButton> leave;
  float checkoutCooldown = 0;
  // The change given so far.
  float giveMoney = 0;
  float heightPosCash = 0;
  std::vector<engine::Ref<engine::Node>> cashes;
  // Laid out and not yet scanned.
  std::vector<engine::Ref<Item>> readiedItem;
  // The customer who became ready last.
  engine::Ref<CustomerFSM> customerFSM;

  // Puts the customer at the back of the queue; returns its place.
  int AddCustomerToQueue(CustomerFSM& npc);
  // Takes a customer who gave up out of the queue; the ones behind it move up.
  void LeaveQueue(CustomerFSM& npc);
  void DeQueueCustomer();
  // The front customer stands at the counter.
  void CustomerReady(CustomerFSM& customer);

  bool CheckOutItem(Item& item);
  void OnItemCheckoutDone();
  // The hired cashier scans every item of the front customer.
  void AutoCheckout();

  void ReceiveCash(float amount);
  void ReceiveCard();
  void ActivateCashPayment();
  void ActivateCardPayment();
  // Adds change (or sets it) and puts the matching note or coin on the counter.
  void UpdateMoney(float amount, bool overrideValue);
  void ResetGiveMoney();
  // Validates and books the payment.
  void ProcessPayment();
  static bool IsEqual(float a, float b);
  void ActiveObj(bool active);
  void CleanScreen();
  void LeaveCheckout();

  void OnTapped() override;
  void ShowHint() override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine IE_LayOut(engine::Ref<CustomerFSM> customer);
  engine::Routine IE_AutoCheckout(engine::Ref<CustomerFSM> customer);
  engine::Routine IE_PlacePlayer();
  engine::Node& ChangeTemplate(float amount, bool coin) const;
  void RegisterLeave();
  void OutlineReadiedItems(bool on);
  void PlaySound(const engine::Ref<engine::AudioClip>& clip) const;
  void PackInto(CustomerFSM& customer);

  ENGINE_CLASS(CashierTable, Interactable,
               (queuePos, itemPos, itemPosBag, itemPosDone, cashierCam, npcQueue, playerPos, cashSpawnPos,
                cashDisplacePos, customerReady, title, cardTitle, price, receive, change, give, cardPos, posBag,
                baganim, cash1USDPrefab, cash5USDPrefab, cash10USDPrefab, cash20USDPrefab, cash50USDPrefab,
                coin1cPrefab, coin5cPrefab, coin10cPrefab, coin25cPrefab, coin50cPrefab, receivedMoney, haveCashierNPC,
                totalPrice, exchangeMoneyPhase, checkoutCount, checkingOut, checkOutItemCount, leave, checkoutCooldown,
                giveMoney, heightPosCash, cashes, readiedItem, customerFSM, AutoCheckout, ProcessPayment,
                ResetGiveMoney, CleanScreen, LeaveCheckout),
               (), ())
};

}  // namespace game
