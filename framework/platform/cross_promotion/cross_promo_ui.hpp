#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "framework/platform/cross_promotion/options.hpp"

namespace Engine {
class Canvas;
class Sprite;
class Text;
class Texture;
}  // namespace Engine

namespace CrossPromo {

class CrossPromoBanner;
class CrossPromoPopup;

// The panel: a start button that counts the new banners, and a page with a button for each banner.
class CrossPromoUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoUI>& type);

    // The sprite and its texture are the caller's to destroy. False when the file cannot be read.
    static bool LoadSprite(Engine::Handle<Engine::Sprite>& sprite, const std::string& path);
    // Does nothing.
    static void Lock(bool /*lock*/) {}

    void Init(const Options& given);
    bool IsVisible() const { return state != State::hide; }
    void SetState(State value);
    void SetNumNew(int count);
    Engine::Handle<Engine::Sprite> Mask() const { return mask; }
    Engine::Handle<Engine::Sprite> Shadow() const { return shadow; }

    // False when there is no picture at `path`. The index is the button's place among its siblings.
    bool AddBanner(const std::string& name, const std::string& link, const std::string& path, int index);
    void SetIndex(const std::string& name, int index, const std::string& link);
    void RemoveBanner(const std::string& name);
    // Puts the pictures on the buttons, but only when asked for `all`.
    void LoadBanner(bool all);
    void UnloadBanner();
    // Picks a banner at random and gives its name; "" when there is none. The texture is the caller's to destroy.
    std::string LoadSingleBanner(Engine::Handle<Engine::Texture>& texture, std::string& link) const;

    void OnClick(Engine::Handle<Engine::SceneObject> obj);
    // The host has handed over the screen.
    void OnLocked() { SetState(State::full); }

    void Update() override;
    void OnDestroy() override { UnloadBanner(); }

private:
    struct uiBanner {
        void Unload();

        std::string name;
        std::string path;
        Engine::Handle<CrossPromoBanner> banner;
        // None while it is not loaded.
        Engine::Handle<Engine::Sprite> picture;
    };

    bool TakesPageClicks() const;
    void HandleStartClick();
    void HandleExitClick();
    void HandleBannerClick(const Engine::SceneObject& obj);
    void SlideStartButton();

    Engine::Handle<Engine::Text> textStartButton;
    Engine::Handle<Engine::Text> textTitleBanner;
    Engine::Handle<Engine::Text> textNewCounter;
    Engine::Handle<Engine::Sprite> mask;
    Engine::Handle<Engine::Sprite> shadow;
    Engine::Handle<Engine::SceneObject> objStartButton;
    Engine::Handle<Engine::SceneObject> objBanners;
    Engine::Handle<Engine::SceneObject> objNewCounter;
    Engine::Handle<CrossPromoPopup> popup;
    Engine::Handle<Engine::Canvas> canvasSetOrder;
    Engine::Handle<Engine::SceneObject> objBtnFacebook;
    Engine::Handle<Engine::SceneObject> objBtnExit;
    Engine::Handle<Engine::Transform> bannerGroup;
    Engine::Handle<Engine::SceneObject> bannerTemplate;
    // For this long after the page has opened, a click on a banner is taken for a slip.
    float lockDuration = 0.7f;

    Options options;
    std::vector<uiBanner> banners;
    State state = State::hide;
    float lockCounter = 0;
    float counterStartButton = 0;
    Engine::Vector3 posStartButton;
};

}  // namespace CrossPromo
