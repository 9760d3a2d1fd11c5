/*
 * Makes damaged copies of sound bytes, feeds them to a decoder and watches how much memory that
 * takes. Damaged applies one randomly chosen kind of damage until the bytes differ, and Fuzz
 * stacks several such rounds on a randomly chosen seed. The choices come from one generator that
 * starts from the caller's number, so the same seeds in the same order give the same copies; the
 * time limit only decides how many of them are reached.
 */
#include "tests/support/damage.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/storage/files.hpp"

namespace Testing {
namespace {

using Engine::RandomGenerator;
using namespace std::string_view_literals;

// AddressSanitizer alone holds on to 256 of them, and a fuzzing test keeps every damaged copy that it made, some of
// them the half a megabyte of a guest's model. A damaged size that the reader trusted would ask for gigabytes.
constexpr long MostMegabytes = 850;

// The bytes must not be empty, since the remainder of a division by zero is undefined.
std::size_t AnyPlace(std::string_view bytes, RandomGenerator& random) { return random.NextBits() % bytes.size(); }

template <std::size_t Count>
std::string_view AnyOf(const std::string_view (&choices)[Count], RandomGenerator& random) {
    return choices[random.NextBits() % Count];
}

void CutShort(std::string& bytes, RandomGenerator& random) { bytes.resize(AnyPlace(bytes, random)); }

void FlipBits(std::string& bytes, RandomGenerator& random) {
    // The upper end of Range is left out, so this makes one to three flips of bits 0 to 7. Two
    // flips may cancel each other, in which case Damaged tries again.
    for (int flips = random.Range(1, 4); flips > 0; --flips) bytes[AnyPlace(bytes, random)] ^= 1 << random.Range(0, 8);
}

void Splice(std::string& bytes, RandomGenerator& random) {
    const std::size_t from = AnyPlace(bytes, random);
    const std::string piece = bytes.substr(from, 1 << random.Range(0, 8));
    // Replacing none, one or two lengths of the piece makes the copy grow, overwrites in place or
    // shrinks it. With a piece of 16 bytes, the size changes by +16, 0 or -16, unless the end of
    // the bytes cuts the replaced part short.
    const std::size_t replaced = random.Range(0, 3) * piece.size();
    bytes.replace(AnyPlace(bytes, random), replaced, piece);
}

// Lengths and counts are small, so their upper bytes are zero.
void WriteHugeLength(std::string& bytes, RandomGenerator& random) {
    // The suffix keeps the zero bytes, at which a plain literal would end.
    constexpr std::string_view Lengths[] = {"\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF", "\0\0\0\x80"sv, "\0\0\0\x10"sv,
                                            "\xFF\xFF\xFF\xFF\x07"};
    std::size_t place = AnyPlace(bytes, random);
    const std::size_t zeros = bytes.find("\0\0\0"sv, place + 1);
    // Three times in four the write starts one byte before the zeros, on the low byte of a likely
    // length. The search began at place + 1, so zeros is at least 1 and the subtraction cannot
    // wrap.
    if (zeros != std::string::npos && random.Range(0, 4) > 0) place = zeros - 1;
    const std::string_view length = AnyOf(Lengths, random);
    bytes.replace(place, length.size(), length);
}

void WriteHugeNumber(std::string& bytes, RandomGenerator& random) {
    constexpr std::string_view Numbers[] = {"2147483647", "-2147483648", "99999999999999999999", "1e38", "-1", "0"};
    constexpr std::string_view Digits = "0123456789.";
    // The dot is left out here, so a number starts at a digit, but it may continue through dots:
    // all of 12.5 is replaced. A minus sign in front stays.
    const std::size_t first = bytes.find_first_of(Digits.substr(0, 10), AnyPlace(bytes, random));
    if (first == std::string::npos) return FlipBits(bytes, random);
    // A number that runs to the end gives npos here, and replace cuts the resulting huge count
    // down to what is left.
    bytes.replace(first, bytes.find_first_not_of(Digits, first) - first, AnyOf(Numbers, random));
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in kilobytes. A peak never falls, so memory that has been given back
    // still counts.
    return usage.ru_maxrss / 1024;
}

}  // namespace

// The sound bytes must not be empty. FlipBits stands in the list twice and so is picked two times
// in six.
std::string Damaged(std::string_view sound, RandomGenerator& random) {
    constexpr std::array Ways{CutShort, FlipBits, FlipBits, Splice, WriteHugeLength, WriteHugeNumber};
    std::string bytes(sound);
    while (bytes == sound) Ways[random.NextBits() % Ways.size()](bytes, random);
    return bytes;
}

Fuzzed Fuzz(const std::vector<std::string>& seeds, const std::function<bool(std::string_view)>& decode, int mostCopies,
            std::chrono::milliseconds mostTime, std::uint64_t number) {
    RandomGenerator random(number);
    const auto end = std::chrono::steady_clock::now() + mostTime;
    Fuzzed fuzzed;
    for (; fuzzed.copies < mostCopies && std::chrono::steady_clock::now() < end; ++fuzzed.copies) {
        const std::string& seed = seeds[random.NextBits() % seeds.size()];
        std::string copy = Damaged(seed, random);
        // Adds up to three more rounds, but stops at an empty copy, in which no place could be
        // picked.
        for (int more = random.Range(0, 4); more > 0 && !copy.empty(); --more) copy = Damaged(copy, random);
        try {
            fuzzed.taken += decode(copy);
        } catch (const std::exception& error) {
            // The failure is recorded and the loop goes on, so one run can report several bad
            // copies.
            ADD_FAILURE() << error.what() << " from copy " << fuzzed.copies << " of a seed of " << seed.size()
                          << " bytes";
        }
    }
    return fuzzed;
}

std::vector<std::string> ShippedFiles(std::string_view extension, std::uintmax_t largestSize) {
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(NESTWELL_SOURCE_DIR "/content")) {
        if (entry.path().extension() == extension && entry.file_size() <= largestSize) paths.push_back(entry.path());
    }
    // Directories are listed in no fixed order, and Fuzz picks its seeds by index, so without
    // sorting the same number would give other copies.
    std::ranges::sort(paths);
    std::vector<std::string> files;
    for (const fs::path& path : paths) files.push_back(Engine::Files::Read(path).value());
    return files;
}

MemoryWatch::MemoryWatch() : megabytesBefore(PeakMegabytes()) {}

MemoryWatch::~MemoryWatch() { EXPECT_LT(PeakMegabytes() - megabytesBefore, MostMegabytes) << "megabytes were added"; }

bool IsAllocationFailure(std::string_view error) {
    // These are fragments of what the standard library says: the first fits both bad_alloc and
    // bad_array_new_length, and "_M_" occurs in the names of libstdc++'s internal functions.
    return std::ranges::any_of(std::array{"std::bad_a", "max_size", "_M_", "vector::"},
                               [&](const char* sign) { return error.find(sign) != std::string::npos; });
}

}  // namespace Testing
