#pragma once

#include <vector>

#include "game/model/record_ref.hpp"

// What a stay and an enclosure both do with their lists of guests. A reference that no longer resolves is left out.
namespace Nestwell::GuestList {

using References = std::vector<AnimalRecordRef>;

std::vector<std::shared_ptr<AnimalRecord>> Resolve(const References& guests);
// Null for an index out of range.
std::shared_ptr<AnimalRecord> At(const References& guests, int index);
// Rounded down; 0 without guests.
int AverageSatisfaction(const References& guests);

// Both tell whether the list has changed. It holds an animal at most once.
bool Add(References& guests, const std::shared_ptr<AnimalRecord>& animal);
bool Remove(References& guests, const std::shared_ptr<AnimalRecord>& animal);

}  // namespace Nestwell::GuestList
