#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/sprite.hpp"
#include "game/screens/menus/abstract_player_menu.hpp"
#include "game/screens/menus/care_drag_items.hpp"

namespace Kavo::UI::Localization {
class LocalizeLabel;
}

namespace Nestwell::UI::Menus::MinigameEnclosure {

// The care screen. An item that reaches its target sets a trigger on the running minigame, whose graph does the rest.
// It keeps no enclosure: that is the running minigame's target, and without one there is nothing to do.
// A tap on an item, which starts nothing, is answered: the item hops towards its target and the hint says to drag it
// there, or, when its chore is done, it shakes and the hint says so. While the guide speaks, the hop alone answers.
class UIMinigameEnclosure final : public AbstractPlayerMenu<UIMinigameEnclosure> {
public:
    static void Describe(Engine::Type<UIMinigameEnclosure>& type);

    void Awake() override;
    void Update() override;

private:
    using Item = Engine::Handle<UIMinigameEnclosureDragDropItem>;
    using HitObject = Engine::Handle<Engine::SceneObject>;
    using HitHandler = void (UIMinigameEnclosure::*)(EnclosureController&, HitObject);

    void Listen(bool isListening) override;
    void HandlePlayerRecordEvent(const PlayerRecordEvent& event) override;
    // `hint` says where the item goes.
    void Connect(Item item, HitHandler handler, std::string_view hint);

    void UpdateData();
    void HandleChoreDone();
    void ShowPenPartsOnceInView();
    void ShowPenParts(bool show, float fadeTime);
    static void ShowChore(Item item, Engine::Handle<Engine::SceneObject> doneMark, bool isDone);
    void ShowCustomMinigame(Engine::Handle<MinigameSettings> minigame);
    void ShowStay(const EnclosureRecord& enclosure);
    void ShowLevel(const BuildingRecord& building);
    void UpdateUpgradeIndicator();
    // The buy buttons of food and treats look out of reach while the coins do not reach the item's price, and so does
    // the plate of an empty stock, which has nothing to give but what the button buys.
    void ShowPrices();
    void ShowPrice(const Engine::SceneObject& button, Engine::Image& plate, Engine::Handle<Engine::Sprite> plateSprite,
                   Engine::Handle<ItemSettings> item) const;

    void HandleBackButtonClickEvent();
    void HandleUpgradeButtonClickEvent();
    void HandleBuyFoodButtonClickEvent();
    void HandleBuyTreatButtonClickEvent();

    void HandleDragStart(Item item) { HighlightTargets(item->DragTarget(), true); }
    void HandleDragEnd(Item item) { HighlightTargets(item->DragTarget(), false); }
    void HighlightTargets(DragTargetType kind, bool show);

    void HandleItemTap(Item item, std::string_view hint);
    // What the item gives from the player's stock: the pen's food or treat, or nothing.
    Engine::Handle<ItemSettings> StockOf(Item item) const;
    void Hop(Item item);
    void Shake(Item item);
    // False while the guide speaks, when the line stays put away.
    bool Say(std::string_view key);
    Engine::Vector3 LayOutLine(Engine::Transform& pill);
    float ReadingTime() const;
    // The line's full size for the words that it now holds, once laid out at the size that the screen's shape gives it.
    Engine::Vector3 LineScale(const Engine::Transform& pill) const;
    // The line waits a moment, for a lesson that the same change begins.
    void ExplainASadFaceSoon();
    void ExplainASadFace();
    void ExplainASadFaceAgainSoon();
    // Whether Pip speaks or teaches, or a window lies over the screen, where the line would go unread.
    static bool IsScreenCovered();
    void Hush();
    void PutAwayHint();

    void HandleTargetHit(HitHandler handler, HitObject hit);
    void HandleFoodButtonClickEvent(EnclosureController& enclosure, HitObject);
    void HandleWaterButtonClickEvent(EnclosureController& enclosure, HitObject);
    void HandleCleanButtonClickEvent(EnclosureController& enclosure, HitObject);
    void HandleTreatButtonClickEvent(EnclosureController& enclosure, HitObject);
    void HandleCustomMinigameButtonClickEvent(EnclosureController& enclosure, HitObject);
    void HandleStartPetEvent(EnclosureController& enclosure, HitObject hit);
    // Opens the shop when the player has none.
    bool RequireStock(Engine::Handle<ItemSettings> item);
    // The effect and the sound of a drop.
    void HandleDragDropItemTrigger(bool success);

    Engine::Handle<Engine::SceneObject> infoContainer;
    Engine::Handle<Engine::SceneObject> interactionContainer;
    Engine::Handle<Engine::SceneObject> backButton;
    Engine::Handle<Engine::SceneObject> customMinigameButton;
    Item foodDragDrop;
    Item waterDragDrop;
    Item cleanDragDrop;
    Item treatDragDrop;
    Item customMinigameDragDrop;
    Item petDragDrop;
    Engine::Handle<Engine::Image> customMinigameImage;
    Engine::Handle<Engine::SceneObject> upgradeButton;
    Engine::Handle<Engine::SceneObject> foodButton;
    Engine::Handle<Engine::SceneObject> treatButton;
    Engine::Handle<Engine::Image> foodPlate;
    Engine::Handle<Engine::Image> treatPlate;
    // The plates' own colours, taken as the screen wakes.
    Engine::Handle<Engine::Sprite> foodPlateSprite;
    Engine::Handle<Engine::Sprite> treatPlateSprite;
    Engine::Handle<Engine::Sprite> defaultBackground;
    Engine::Handle<Engine::Sprite> disabledBackground;
    Engine::Handle<Engine::SceneObject> newUpgradeIndicator;
    // The upgrade button's picture: bright while the next level can be bought, calm otherwise, as a price that the
    // coins do not reach. The button still opens the levels, which say what the next one costs.
    Engine::Handle<Engine::Image> upgradeIcon;
    Engine::Handle<Engine::Sprite> upgradeSprite;
    Engine::Handle<Engine::Sprite> upgradeOutOfReachSprite;
    Engine::Handle<Engine::Text> infoAnimalNameText;
    Engine::Handle<Engine::Text> infoDaysText;
    Engine::Handle<Engine::Text> levelText;
    // The marks of chores that are done.
    Engine::Handle<Engine::SceneObject> feedingHook;
    Engine::Handle<Engine::SceneObject> drinkingHook;
    Engine::Handle<Engine::SceneObject> cleanHook;
    Engine::Handle<Engine::SceneObject> pettingHook;
    Engine::Handle<Engine::SceneObject> pamperingHook;
    Engine::Handle<Engine::Image> satisfactionImage;
    // Shown at the highest satisfaction.
    Engine::Handle<Engine::SceneObject> satsifacionEffect;
    // Stands in for the guests while the pen has none.
    Engine::Handle<Engine::SceneObject> emptyNote;
    Engine::Handle<Kavo::UI::Localization::LocalizeLabel> emptyNoteLabel;
    Engine::Handle<Engine::SceneObject> dropItemFX;
    Engine::Handle<Engine::SceneObject> dropItemFailFX;
    Engine::Handle<Kavo::Audio::AudioObject> dropItemSFX;
    Engine::Handle<Kavo::Audio::AudioObject> dropItemFailSFX;
    // Shown for a while after a tap on an item, and put away once an item reaches its target.
    Engine::Handle<Kavo::UI::Localization::LocalizeLabel> tapHint;
    // Its pill's scale while shown, which the screen's shape sets.
    Engine::Vector3 tapHintScale{1};
    Engine::Handle<Kavo::Audio::AudioObject> tapSFX;
    // The answer to the last tap. Each ends where it began, so that one can cut another short.
    Engine::Handle<Engine::Tween> answer;
    // Whether the line explains a sad face, which Pip's lesson, once it begins, says instead.
    bool isExplainingASadFace = false;
    // The guests whose sad face has been explained since the screen opened.
    std::set<std::weak_ptr<AnimalRecord>, std::owner_less<>> explained;
    // When the line looks again whether a sad face is to be explained: a lesson that a chore makes due begins a moment
    // after it, and while Pip teaches or speaks the line waits for him.
    std::optional<float> sadFaceExplainedAt;
    // A build-up bought in a closed pen's close-up opens it a while later, and sends nothing of it.
    bool showsOpenPen = false;
    // What tells of the pen and its guests, each faded by its own canvas group: they come once the camera has brought
    // that pen into view, and go while it glides away on its own.
    std::vector<Engine::Handle<Engine::SceneObject>> penParts;
    bool showsPenParts = true;
};

}  // namespace Nestwell::UI::Menus::MinigameEnclosure

namespace Nestwell::UI {
using Menus::MinigameEnclosure::UIMinigameEnclosure;
}
