/*
 * Works on lists of animal references by resolving them to records. References that no longer
 * resolve stay in the list but are skipped in results, so Resolve() can return fewer entries than
 * the list has, and its indexes need not match those of At().
 */
#include "game/model/guest_list.hpp"

#include <algorithm>

#include "game/world/animals/animal_record.hpp"

namespace Nestwell::GuestList {

std::vector<std::shared_ptr<AnimalRecord>> Resolve(const References& guests) {
    std::vector<std::shared_ptr<AnimalRecord>> records;
    for (const AnimalRecordRef& guest : guests) {
        if (auto record = guest.Record()) records.push_back(std::move(record));
    }
    return records;
}

std::shared_ptr<AnimalRecord> At(const References& guests, int index) {
    return index >= 0 && index < std::ssize(guests) ? guests[index].Record() : nullptr;
}

int AverageSatisfaction(const References& guests) {
    const auto records = Resolve(guests);
    // Summed in 64 bits, so that many guests can't overflow it. Satisfactions 3 and 4 give 7 / 2,
    // so 3; a guest that doesn't resolve is not counted in the divisor either.
    std::int64_t sum = 0;
    for (const auto& record : records) sum += record->Satisfaction();
    return records.empty() ? 0 : static_cast<int>(sum / std::ssize(records));
}

bool Add(References& guests, const std::shared_ptr<AnimalRecord>& animal) {
    // Compares by record. Null is refused first, as it would equal any reference that no longer
    // resolves.
    if (!animal || std::ranges::find(guests, animal, &AnimalRecordRef::Record) != guests.end()) return false;
    guests.emplace_back(animal);
    return true;
}

bool Remove(References& guests, const std::shared_ptr<AnimalRecord>& animal) {
    // Without the null test, removing null would erase every reference that no longer resolves.
    return animal && std::erase_if(guests, [&](const AnimalRecordRef& guest) { return guest.Record() == animal; }) > 0;
}

}  // namespace Nestwell::GuestList
