/*
 * Holds one stay: its guests, its enclosure, the owner who brings them and the one who fetches
 * them, and the days gone by. Each OnDayCycled() brings DaysLeft() nearer to zero, at which point
 * CanFinish() lets the stay end. The average satisfaction of the guests then steers both the
 * default reward and the words of the debriefing. ChooseFarewell() settles which variant of those
 * words is told, and has to run before GetLocalizedDebriefing() for a variant to be picked;
 * without it the plain id is used.
 */
#include "game/model/missions/mission_record.hpp"

#include <algorithm>

#include "framework/foundation/extensions/list_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/guest_list.hpp"
#include "game/model/guest_words.hpp"
#include "game/model/missions/told_offers.hpp"
#include "game/model/saturating.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/owners/owner.hpp"

namespace Nestwell::GameLogic::Missions {

using Kavo::Extensions::StringExtension::Substitute;
using Kavo::Localization::Localizer;

// The blank between a number of days and its word, which keeps the two on one line.
constexpr std::string_view NoBreakSpace = "\u00A0";

// Both owners are required because the briefing and the debriefing read their names without a
// check. The enclosure and the settings may be absent, and the code that uses them checks for
// that.
void MissionRecord::Describe(Engine::Type<MissionRecord>& type) {
    Kavo::Serialization::Serializable(type)
        .Base<SerializedUnique>()
        .Field("missionSettings", &MissionRecord::missionSettings)
        .Field("animals", &MissionRecord::animals)
        .Field("enclosure", &MissionRecord::enclosure)
        .Field("owner", &MissionRecord::owner, Engine::Required)
        .Field("newOwner", &MissionRecord::newOwner, Engine::Required)
        .Field("duration", &MissionRecord::duration)
        .Field("currentDay", &MissionRecord::currentDay)
        .Field("bonusMultiplier", &MissionRecord::bonusMultiplier);
}

MissionRecord::MissionRecord(Engine::Handle<MissionSettings> settings, std::shared_ptr<EnclosureRecord> enclosure,
                             const std::vector<std::shared_ptr<AnimalRecord>>& guests,
                             std::shared_ptr<OwnerRecord> owner, std::shared_ptr<OwnerRecord> newOwner, int duration)
    : missionSettings(settings),
      enclosure(std::move(enclosure)),
      owner(std::move(owner)),
      newOwner(std::move(newOwner)),
      duration(duration) {
    // Goes through AddAnimal() so that the first guests are added by the same rules as later ones.
    for (const auto& guest : guests) AddAnimal(guest);
}

// Never negative: a duration of 3 on day 5 gives 0, not -2. CanFinish() relies on this when it
// compares with zero.
int MissionRecord::DaysLeft() const { return std::max(Saturating::Subtract(duration, currentDay), 0); }

MissionFinishError MissionRecord::CanFinish() const {
    return DaysLeft() == 0 ? MissionFinishError::None : MissionFinishError::StillDaysLeft;
}

void MissionRecord::OnDayCycled() { currentDay = Saturating::Add(currentDay, 1); }

std::shared_ptr<AnimalRecord> MissionRecord::GetAnimal(int index) const { return GuestList::At(animals, index); }

bool MissionRecord::AddAnimal(std::shared_ptr<AnimalRecord> animal) { return GuestList::Add(animals, animal); }

bool MissionRecord::RemoveAnimal(std::shared_ptr<AnimalRecord> animal) { return GuestList::Remove(animals, animal); }

void MissionRecord::ForEachAnimal(const AnimalDelegate& callback) const {
    for (const auto& guest : GuestList::Resolve(animals)) callback(guest);
}

int MissionRecord::AverageSatisfaction() const { return GuestList::AverageSatisfaction(animals); }

// The stay's own reward, or else the one for the average satisfaction, plus a sum for each day of
// the whole duration, not of the days gone by. With a base of 100, 3 days at 20 and a multiplier
// of 1.5, it is 160 times 1.5, so 240. Fractions are rounded down.
int MissionRecord::GetReward() const {
    const auto settings = Settings();
    const bool hasOwnReward = settings && !settings->UseDefaultReward();
    const int base = hasOwnReward ? settings->RewardCredits() : GameSettings::GetReward(AverageSatisfaction());
    const int sum = Saturating::Add(base, Saturating::Multiply(duration, GameSettings::RewardPerDay()));
    // A multiplier of zero or less counts as 1, so a stay without a bonus still pays its full sum.
    const float multiplier = bonusMultiplier > 0 ? bonusMultiplier : 1;
    return Engine::Math::FloorToInt(multiplier * static_cast<float>(sum));
}

// Two guests take the text "PetNames2" and fill in PETNAME0 and PETNAME1. The sheets therefore
// need such a row for each number of guests above one, with marks counted from zero.
std::string MissionRecord::GetLocalizedAnimalNames() const {
    const auto guests = GuestList::Resolve(animals);
    if (guests.empty()) return {};
    if (guests.size() == 1) return guests.front()->GetLocalizedName();
    std::string text = Localizer::Get(fmt::format("PetNames{}", guests.size()));
    for (std::size_t index = 0; index < guests.size(); ++index) {
        text = Substitute(text, fmt::format("PETNAME{}", index), guests[index]->GetLocalizedName());
    }
    return text;
}

// The kind is that of the first guest alone, and stays empty when there is none. A duration of 1
// takes the word "Day", 2 and more take "Days". The new owner's mark is NEWOWNER here but
// NEWOWNERNAME in the debriefing, so the texts of the two cannot trade places.
std::string MissionRecord::GetLocalizedBriefing() const {
    const auto first = GetAnimal(0);
    const auto species = first ? first->Settings() : nullptr;
    return Substitute(
        Settings() ? Localizer::Get(Settings()->Briefing()) : "",
        {{"PETNAME", GetLocalizedAnimalNames()},
         {"PETTYPE", species ? Localizer::Get(AnimalSettings::GetAnimalTypeLocaId(species->Type())) : ""},
         {"OWNERNAME", Localizer::Get(owner->Name())},
         {"DURATION", fmt::format("{}{}{}", duration, NoBreakSpace, Localizer::Get(duration < 2 ? "Day" : "Days"))},
         {"NEWOWNER", Localizer::Get(newOwner->Name())}});
}

std::string MissionRecord::DebriefingId() const {
    const int average = AverageSatisfaction();
    return Settings() ? Settings()->GetDebriefingLocaId(average) : GameSettings::GetDebriefing(average);
}

// The chosen farewell counts only while it belongs to the present debriefing. If the average
// satisfaction has since moved to another debriefing id, the choice is no longer among its
// variants and the plain id is told instead.
std::string MissionRecord::FarewellId() const {
    const std::string id = DebriefingId();
    const std::vector<std::string> variants = GuestWords::Variants(id);
    return std::ranges::find(variants, farewell) != variants.end() ? farewell : id;
}

// Draws among the variants not told lately: of X, X.2 and X.3 with X.2 told lately, X or X.3. When
// all were told lately, it draws from all of them; the id itself is always a variant, so there is
// something to draw. The choice is remembered last, so that it does not count against itself.
void MissionRecord::ChooseFarewell(ToldOffers& told) {
    const std::vector<std::string> variants = GuestWords::Variants(DebriefingId());
    const std::vector<std::string> lately = LatelyTold(told.Farewells(), variants);
    std::vector<std::string> fresh = variants;
    std::erase_if(fresh, [&](const std::string& id) { return std::ranges::find(lately, id) != lately.end(); });
    farewell = Kavo::Extensions::ListExtension::RandomElement(fresh.empty() ? variants : fresh);
    told.RememberFarewell(farewell);
}

std::string MissionRecord::GetLocalizedDebriefing() const {
    const std::string id = FarewellId();
    const auto pen = Enclosure();
    // A stay without an enclosure counts as having a toy, which keeps the usual words.
    const bool penHasToy = !pen || pen->UnlockedInteractableObjectCount() > 0;
    // The toy is looked at after the variant is chosen, so X.2 turns into X.2.NoToy only where
    // that row exists, and otherwise stays X.2.
    return Substitute(Localizer::Get(GuestWords::ForPen(id, penHasToy)),
                      {{"PETNAME", GetLocalizedAnimalNames()},
                       {"OWNERNAME", Localizer::Get(owner->Name())},
                       {"DURATION", std::to_string(duration)},
                       {"NEWOWNERNAME", Localizer::Get(newOwner->Name())}});
}

}  // namespace Nestwell::GameLogic::Missions
