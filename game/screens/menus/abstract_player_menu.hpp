#pragma once

#include "framework/foundation/general/routine.hpp"
#include "game/model/events.hpp"
#include "game/screens/menus/abstract_menu_singleton.hpp"

namespace Engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Nestwell::UI::Menus {

// Shows the player's credits, the day and the quest news. It listens only while it is enabled.
class PlayerMenuBase : public MenuBase {
public:
    static void Describe(Engine::Type<PlayerMenuBase>& type);

    // What it shows, which trails the balance during a count-up.
    int CurrentCredits() const { return lastCredits; }
    void SetCurrentCredits(int value);

    // What flying coins aim at.
    Engine::Handle<Engine::RectTransform> CoinsDisplay() const;
    void HighlightCoinDisplay();
    // Only coins are highlighted.
    void HighlightCollect(const ItemRecord& item);

    Engine::Handle<Engine::Image> FoodImage() const { return foodImage; }
    Engine::Handle<Engine::Image> TreatImage() const { return treatImage; }
    void SetTreatImage(Engine::Handle<Engine::Image> value) { treatImage = value; }
    Engine::Handle<Engine::Text> FoodNumberText() const { return foodNumberText; }
    Engine::Handle<Engine::Text> TreatNumberText() const { return treatNumberText; }

    void OnLocalize() { UpdateAllProperties(); }

    void Awake() override;
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

protected:
    // Starts or stops hearing events. Starting also catches up with what it has missed.
    virtual void Listen(bool isListening);
    virtual void HandlePlayerRecordEvent(const PlayerRecordEvent& event);

    // Shows the credits and the day at once. Does nothing before a game is loaded.
    void UpdateAllProperties();
    // The item's picture and the player's count of it.
    void ShowFoodStock(Engine::Handle<ItemSettings> item);
    void ShowTreatStock(Engine::Handle<ItemSettings> item);

    template <class Event, class Self, class Method>
    static void ListenTo(bool isListening, Self* self, Method method) {
        auto& events = Kavo::EventSystems::EventSystem::Instance();
        if (isListening) return events.AddListener<Event>(Engine::Bind(self, method));
        events.RemoveListener<Event>(Engine::Bind(self, method));
    }

    static bool IsLocalChange(const PlayerRecordEvent& event, PlayerRecordEvent::RecordChangeType change);

private:
    void CatchUp();
    void StopCounting();
    void UpdateNewQuestIndicator();
    void UpdateSucceededIndicator();

    void HandleQuestButtonClickEvent();
    void HandleQuestStartedEvent();
    void HandleQuestSucceededEvent();
    void HandleQuestChangedEvent();

    Engine::Handle<Engine::SceneObject> questSucceededIndicator;
    Engine::Handle<Engine::SceneObject> newQuestIndicator;
    Engine::Handle<Engine::SceneObject> questButton;
    Engine::Handle<Engine::Text> daysText;
    Engine::Handle<Engine::Text> creditsText;
    Engine::Handle<Engine::Text> treatNumberText;
    Engine::Handle<Engine::Text> foodNumberText;
    Engine::Handle<Kavo::Audio::AudioObject> questChangedSound;
    Engine::Handle<Kavo::Audio::AudioObject> questSucceededSound;
    Engine::Handle<Kavo::Audio::AudioObject> questStartedSound;
    Engine::Handle<Engine::ParticleSystem> questChangedEffect;
    Engine::Handle<Engine::ParticleSystem> questSucceededEffect;
    Engine::Handle<Engine::ParticleSystem> questStartedEffect;
    Engine::Handle<Engine::ParticleSystem> creditsChangedEffect;
    Engine::Handle<Engine::Image> foodImage;
    Engine::Handle<Engine::Image> treatImage;

    int lastCredits = 0;
    Kavo::General::Routine::Pointer countCreditsRoutine;
};

template <class T>
class AbstractPlayerMenu : public AbstractMenuSingleton<T, PlayerMenuBase> {};

}  // namespace Nestwell::UI::Menus
