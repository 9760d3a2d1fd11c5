/*
 * Turns the records of the format into bytes and back. Output claims space at the end of its
 * buffer and copies numbers there as they are; Input takes bytes from the front and checks each
 * read against what is left. The two mirror each other, so a change to the order of fields on one
 * side has to be made on the other. Finish has to be the last call on an Output, because it gives
 * the buffer away.
 */
#include "framework/foundation/serialization/nrbf.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "framework/foundation/serialization/serialization_exception.hpp"

namespace Kavo::Serialization::Nrbf {
namespace {

constexpr std::int32_t NoHeaders = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::uint8_t SingleDimension = 0;
constexpr std::uint8_t Jagged = 1;

std::int32_t Count(std::size_t size) {
    if (size > INT32_MAX) throw SerializationException("A text or a list is too long to be stored.");
    return static_cast<std::int32_t>(size);
}

}  // namespace

// Put writes each argument at the width of its type, so the types fix the layout: 1 byte and four
// times 4, 17 in all.
void Output::Header(Id root) { Put(Record::Header, root, NoHeaders, MajorVersion, MinorVersion); }

void Output::Library(Id id, std::string_view name) {
    Put(Record::Library, id);
    Text(name);
}

void Output::Class(Id id, const ClassLayout& layout) {
    Put(Record::ClassWithMembersAndTypes, id);
    Text(layout.name);
    Put(Count(layout.members.size()));
    // Three passes, as the format lists all the names, then all the types, then the details of
    // those types that have any.
    for (const Member& member : layout.members) Text(member.name);
    for (const Member& member : layout.members) Put(member.type.binary);
    for (const Member& member : layout.members) TypeDetail(member.type);
    Put(layout.library);
}

void Output::Array(const ArrayHeader& header) {
    const std::int32_t length = Count(header.length);
    switch (header.element.binary) {
        case BinaryType::Primitive: return Put(Record::PrimitiveArray, header.id, length, header.element.primitive);
        case BinaryType::String: return Put(Record::StringArray, header.id, length);
        case BinaryType::Class:
            Put(Record::Array, header.id, SingleDimension, std::int32_t{1}, length, header.element.binary);
            return TypeDetail(header.element);
        default: return Put(Record::ObjectArray, header.id, length);
    }
}

Engine::Bytes Output::Finish() {
    Put(Record::End);
    bytes.resize(used);
    return std::move(bytes);
}

// The length goes out in groups of 7 bits, lowest first, with the top bit set while more follow:
// 300 becomes the bytes 0xAC and 0x02.
void Output::Text(std::string_view text) {
    std::int32_t length = Count(text.size());
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    std::uint8_t* at = Claim(1 + text.size());
    *at = static_cast<std::uint8_t>(length);
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(at + 1));
}

void Output::TypeDetail(const MemberType& type) {
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
    if (type.binary != BinaryType::Class) return;
    Text(type.className);
    Put(type.library);
}

void Output::Grow(std::size_t count) { bytes.resize(used + std::max(count, GrowthStep)); }

Id Input::Header() {
    if (Get<Record>() != Record::Header) Fail("the stream does not begin with a header");
    const Id root = Get<Id>();
    Get<Id>();
    if (Get<std::int32_t>() != MajorVersion || Get<std::int32_t>() != MinorVersion) Fail("the version is unknown");
    return root;
}

ClassLayout Input::Class(Record record) {
    ClassLayout layout{Text()};
    layout.members.resize(ElementCount());
    for (Member& member : layout.members) member.name = Text();
    for (Member& member : layout.members) member.type.binary = Get<BinaryType>();
    for (Member& member : layout.members) member.type = TypeDetail(member.type.binary);
    if (record == Record::ClassWithMembersAndTypes) layout.library = Get<Id>();
    return layout;
}

ArrayHeader Input::Array(Record record) {
    ArrayHeader header{Get<Id>()};
    if (record == Record::Array && (Get<std::uint8_t>() > Jagged || Get<std::int32_t>() != 1))
        Fail("an array has more than one dimension");
    header.length = ElementCount();
    // ObjectArray and StringArray name no element type; the default, Object, has each element read
    // as a record.
    if (record == Record::Array) header.element = TypeDetail(Get<BinaryType>());
    if (record == Record::PrimitiveArray) header.element = TypeDetail(BinaryType::Primitive);
    return header;
}

Primitive Input::PrimitiveType() {
    const auto primitive = Get<Primitive>();
    // SizeOf gives 0 for unknown types, but also for Char and Decimal, which are valid and vary in
    // size.
    if (SizeOf(primitive) == 0 && primitive != Primitive::Char && primitive != Primitive::Decimal)
        Fail("a primitive type is unknown");
    return primitive;
}

// A Decimal is stored as a text. A Char is in UTF-8, where the leading ones of the first byte tell
// the length: 0xE2 has three, so two more bytes follow, while an ASCII byte has none and stands
// alone.
void Input::Skip(Primitive primitive) {
    if (primitive == Primitive::Decimal)
        Text();
    else if (primitive == Primitive::Char)
        Take(std::max(std::countl_one(Get<std::uint8_t>()) - 1, 0));
    else
        Take(SizeOf(primitive));
}

void Input::Fail(std::string_view problem) const {
    throw SerializationException(fmt::format("The stored data cannot be read: {} (at byte {}).", problem, position));
}

MemberType Input::TypeDetail(BinaryType binary) {
    if (binary > BinaryType::PrimitiveArray) Fail("a member's type is unknown");
    MemberType type{binary};
    if (binary == BinaryType::Primitive || binary == BinaryType::PrimitiveArray) type.primitive = PrimitiveType();
    if (binary == BinaryType::SystemClass || binary == BinaryType::Class) type.className = Text();
    if (binary == BinaryType::Class) type.library = Get<Id>();
    return type;
}

// The budget is shared: of 1,000, a list of 10 members and an array of 900 leave 90, so an array
// of 100 is then refused.
std::size_t Input::ElementCount() {
    const std::size_t count = Get<std::uint32_t>();
    if (count > elementBudget) Fail("a length is greater than the stream");
    elementBudget -= count;
    return count;
}

// Undoes Output::Text: 0xAC and 0x02 give 44 + (2 << 7) = 300. The shifts 7 to 28 allow four more
// bytes, five in all.
std::size_t Input::LongTextLength(std::uint8_t first) {
    std::size_t length = first & 0x7F;
    for (int shift = 7; shift < 35; shift += 7) {
        const std::size_t byte = Get<std::uint8_t>();
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80) return length;
    }
    Fail("the length of a text does not end");
}

}  // namespace Kavo::Serialization::Nrbf
