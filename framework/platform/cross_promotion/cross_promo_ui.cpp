/*
 * Runs the panel as a machine of three states: hidden, start button, full page. A start click asks
 * the host for the screen, and OnLocked then opens the page; the exit button or Escape gives the
 * screen back and hides the panel. `banners` pairs each button with its picture file, and the
 * pictures are read only once the page is full. Outside fade mode they are destroyed again when
 * the page closes. Init has to come first, since the other methods work from the options, the
 * texts and the start button's resting position that it stores.
 */
#include "framework/platform/cross_promotion/cross_promo_ui.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"
#include "framework/platform/cross_promotion/cross_promo_banner.hpp"
#include "framework/platform/cross_promotion/cross_promo_popup.hpp"

namespace CrossPromo {

using Engine::Handle;
using Engine::Picture;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::Texture;

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float SlideDistance = 200;
constexpr float BannerPixelsPerUnit = 100;

Handle<Texture> BlankTexture() { return Texture::Create(Picture(2, 2), false); }

// None for a file that cannot be read, and a blank one for a file that is no picture.
Handle<Texture> LoadTexture(const std::string& path) {
    const std::optional<std::string> bytes = Engine::Files::Read(path);
    if (!bytes) return nullptr;
    const std::optional<Picture> picture = Picture::Decode(Engine::AsBytes(*bytes));
    return picture ? Texture::Create(*picture, false) : BlankTexture();
}

Handle<Sprite> WholeSprite(Handle<Texture> texture) {
    return Sprite::Create(texture, {}, Engine::Vector2(0.5f), BannerPixelsPerUnit);
}

}  // namespace

void CrossPromoUI::Describe(Engine::Type<CrossPromoUI>& type) {
    using Engine::Required;
    type.Base<Component>()
        .Field("textStartButton", &CrossPromoUI::textStartButton, Required)
        .Field("textTitleBanner", &CrossPromoUI::textTitleBanner, Required)
        .Field("textNewCounter", &CrossPromoUI::textNewCounter, Required)
        .Field("mask", &CrossPromoUI::mask)
        .Field("shadow", &CrossPromoUI::shadow)
        .Field("objStartButton", &CrossPromoUI::objStartButton, Required)
        .Field("objBanners", &CrossPromoUI::objBanners, Required)
        .Field("objNewCounter", &CrossPromoUI::objNewCounter, Required)
        .Field("popup", &CrossPromoUI::popup, Required)
        .Field("canvasSetOrder", &CrossPromoUI::canvasSetOrder)
        .Field("objBtnFacebook", &CrossPromoUI::objBtnFacebook)
        .Field("objBtnExit", &CrossPromoUI::objBtnExit, Required)
        .Field("bannerGroup", &CrossPromoUI::bannerGroup, Required)
        .Field("bannerTemplate", &CrossPromoUI::bannerTemplate, Required)
        .Field("lockDuration", &CrossPromoUI::lockDuration);
}

// On failure `sprite` keeps what it held. A file that is readable but no picture still counts as
// success and gives a blank sprite.
bool CrossPromoUI::LoadSprite(Handle<Sprite>& sprite, const std::string& path) {
    const Handle<Texture> texture = LoadTexture(path);
    if (texture) sprite = WholeSprite(texture);
    return static_cast<bool>(texture);
}

void CrossPromoUI::Init(const Options& given) {
    options = given;
    state = State::hide;
    while (!banners.empty()) RemoveBanner(banners.back().name);
    // The template stays inactive for good; AddBanner activates its copies. The social button may
    // be unbound, hence the check.
    for (const Handle<SceneObject>& object : {objStartButton, objBanners, bannerTemplate, objBtnFacebook}) {
        if (object) object->SetActive(false);
    }
    popup->Close();
    popup->Init(options);
    textStartButton->SetText(options.textStartButton);
    textTitleBanner->SetText(options.textTitleBanner);
    if (options.fontStartButton) textStartButton->SetFont(*options.fontStartButton);
    if (options.fontStartButtonCounter) textNewCounter->SetFont(*options.fontStartButtonCounter);
    if (options.fontTitleBanner) textTitleBanner->SetFont(*options.fontTitleBanner);
    SetNumNew(0);
    // The resting place that the slide in fade mode is measured from.
    posStartButton = objStartButton->GetTransform().Position();
}

void CrossPromoUI::SetState(State value) {
    const bool isFull = value == State::full;
    if (options.setCanvasOrder && canvasSetOrder) {
        canvasSetOrder->SetSortingOrder(isFull ? options.canvasOrderFull : options.canvasOrderStandard);
    }
    // Has to run before `state` is overwritten, because it looks for the step out of full.
    if (state == State::full && !isFull && !options.fadeMode) UnloadBanner();
    state = value;
    // In fade mode a start button that is no longer wanted stays active here, so that it can be
    // seen sliding out; SlideStartButton switches it off at the end.
    if (state == State::start || !options.fadeMode) objStartButton->SetActive(state == State::start);
    objBanners->SetActive(isFull);
    if (!isFull) return;
    LoadBanner(true);
    lockCounter = lockDuration;
}

void CrossPromoUI::SetNumNew(int count) {
    objNewCounter->SetActive(count > 0);
    textNewCounter->SetText(std::to_string(count));
}

bool CrossPromoUI::AddBanner(const std::string& name, const std::string& link, const std::string& path, int index) {
    if (!Engine::Files::Exists(path)) return false;
    const Handle<SceneObject> obj = Engine::Instantiate(bannerTemplate, bannerGroup->GetSceneObject());
    const auto banner = obj->GetComponent<CrossPromoBanner>();
    banner->link = link;
    obj->SetActive(true);
    obj->SetName(name);
    obj->SetSiblingIndex(index);
    banners.push_back({name, path, banner});
    // While the page is closed this loads nothing, and the picture waits for SetState(full).
    LoadBanner(state == State::full);
    return true;
}

void CrossPromoUI::SetIndex(const std::string& name, int index, const std::string& link) {
    const auto shown = std::ranges::find(banners, name, &uiBanner::name);
    if (shown == banners.end()) return;
    shown->banner->link = link;
    shown->banner->GetSceneObject().SetSiblingIndex(index);
}

// The button goes last first: until the end of the frame it would count among the places of the others.
void CrossPromoUI::RemoveBanner(const std::string& name) {
    const auto shown = std::ranges::find(banners, name, &uiBanner::name);
    if (shown == banners.end()) return;
    SceneObject& obj = shown->banner->GetSceneObject();
    obj.SetSiblingIndex(bannerGroup->ChildCount());
    Engine::Destroy(obj);
    // Erasing the entry would not free its sprite and texture, so they are destroyed here first.
    shown->Unload();
    banners.erase(shown);
}

// Fills in only the buttons that have no picture yet, so it can be called again after each added
// banner. If a file has gone since it was added, a blank sprite takes its place, and the file is
// not tried again until the picture has been unloaded.
void CrossPromoUI::LoadBanner(bool all) {
    if (!all) return;
    for (uiBanner& shown : banners) {
        if (shown.picture) continue;
        if (!LoadSprite(shown.picture, shown.path)) shown.picture = WholeSprite(BlankTexture());
        shown.banner->imgBanner->SetSprite(shown.picture);
    }
}

void CrossPromoUI::UnloadBanner() {
    for (uiBanner& shown : banners) shown.Unload();
}

// Reads the file afresh instead of sharing the panel's texture, so the caller can destroy the
// result without blanking a button. The texture is none if the file cannot be read, though the
// name and link are still given.
std::string CrossPromoUI::LoadSingleBanner(Handle<Texture>& texture, std::string& link) const {
    if (banners.empty()) return "";
    const uiBanner& picked = banners[Engine::Random::Range(0, static_cast<int>(banners.size()))];
    link = picked.banner->link;
    texture = LoadTexture(picked.path);
    return picked.name;
}

// An object that is neither start, exit nor social button is tried as a banner. The host's click
// callback runs in every case, even when the click itself was ignored.
void CrossPromoUI::OnClick(Handle<SceneObject> obj) {
    if (obj == objStartButton) {
        HandleStartClick();
    } else if (obj == objBtnExit) {
        HandleExitClick();
    } else if (obj && obj != objBtnFacebook) {
        HandleBannerClick(*obj);
    }
    options.onButtonClickCallback();
}

void CrossPromoUI::Update() {
    if (state == State::full) {
        if (lockCounter > 0) lockCounter -= Engine::Time::DeltaTime();
        // Escape closes an open gate first and the page only on the next press. Leaving the page
        // goes through OnClick, so the host hears of it as of a click on the exit button.
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
            popup->IsActive() ? popup->Close() : OnClick(objBtnExit);
    }
    if (options.fadeMode) SlideStartButton();
}

// The image lets go of the sprite before it is destroyed, and the texture is reached through the
// sprite, so it goes first. Clearing `picture` makes a second call harmless and tells LoadBanner
// to load again.
void CrossPromoUI::uiBanner::Unload() {
    if (!picture) return;
    if (banner && banner->imgBanner) banner->imgBanner->SetSprite(nullptr);
    Engine::Destroy(picture->GetTexture());
    Engine::Destroy(std::exchange(picture, nullptr));
}

bool CrossPromoUI::TakesPageClicks() const { return state == State::full && !popup->IsActive(); }

// The state stays at start until the host calls back; with no focus callback the page opens at
// once.
void CrossPromoUI::HandleStartClick() {
    if (state != State::start) return;
    if (!options.requestFocusCallback) return OnLocked();
    options.requestFocusCallback(Engine::Bind(this, &CrossPromoUI::OnLocked));
}

// Ends in hide, not start: the start button comes back only when the state is set to start again.
void CrossPromoUI::HandleExitClick() {
    if (!TakesPageClicks()) return;
    options.releaseFocusCallback();
    SetState(State::hide);
}

void CrossPromoUI::HandleBannerClick(const SceneObject& obj) {
    const auto banner = obj.GetComponent<CrossPromoBanner>();
    if (!banner || !TakesPageClicks() || lockCounter > 0) return;
    options.parentalMode ? popup->Show(banner->link) : CrossPromo::OpenLink(banner->link);
}

// Moves the button between its resting place and 200 units below it. At 0.125 of the 0.5 seconds,
// a quarter of the way, it is 150 units down. The counter is kept when the direction changes, so a
// slide turned round midway goes on from where it is. Nothing is done once the button is fully in,
// or out and inactive.
void CrossPromoUI::SlideStartButton() {
    const bool isWanted = state == State::start;
    if (isWanted ? counterStartButton >= SlideSeconds : !objStartButton->IsActiveSelf()) return;
    const float step = isWanted ? Engine::Time::DeltaTime() : -Engine::Time::DeltaTime();
    counterStartButton = std::clamp(counterStartButton + step, 0.0f, SlideSeconds);
    if (!isWanted && counterStartButton == 0) return objStartButton->SetActive(false);
    const float drop = (1 - counterStartButton / SlideSeconds) * SlideDistance;
    objStartButton->GetTransform().SetPosition(posStartButton - Engine::Axis::Up * drop);
}

}  // namespace CrossPromo
