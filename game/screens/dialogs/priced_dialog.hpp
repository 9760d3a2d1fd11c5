#pragma once

#include "engine/core/flags.hpp"
#include "framework/foundation/events/event_system.hpp"
#include "game/model/events.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"

namespace Nestwell::UI::Dialogs {

// A dialog that shows prices, each of which looks out of reach while the coins do not reach it. It shows them again
// whenever the coins change while it is open, so that a price greys as a purchase spends the coins and turns back as
// coins come. One that is on its way out keeps what it showed, as the purchase that sends it away spends the coins.
template <class T>
class PricedDialog : public AbstractDialog<T> {
public:
    void OnEnable() override {
        Kavo::EventSystems::EventSystem::Instance().AddListener(this, &PricedDialog::HandlePlayerRecordEvent);
    }

    void OnDisable() override {
        Kavo::EventSystems::EventSystem::Instance().RemoveListener(this, &PricedDialog::HandlePlayerRecordEvent);
    }

protected:
    // By default the whole dialog fills in again.
    virtual void ShowPrices() { this->UpdateData(); }

private:
    void HandlePlayerRecordEvent(const PlayerRecordEvent& event) {
        if (Engine::HasAny(event.Type, PlayerRecordEvent::RecordChangeType::Credits) && !this->IsHiding()) {
            ShowPrices();
        }
    }
};

}  // namespace Nestwell::UI::Dialogs
