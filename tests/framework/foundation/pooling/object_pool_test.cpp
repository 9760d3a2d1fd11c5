/*
 * Checks which object a pool hands out, what happens to it on return, and how pools are told apart
 * by type. The manager's functions are static, so each test creates its own application before
 * using them. Borrowed lists add a handle that gives the list back by itself.
 */
#include "framework/foundation/pooling/cached_collections.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Pooling {
namespace {

struct Note : IPoolObject {
    // Runs when the note is given back, so a pooled note holds no old text.
    void OnReturnedToPool() override { text.clear(); }

    std::string text;
};

struct LongNote : Note {};

TEST(ObjectPool, HandsOutTheLastReturnedObjectCleared) {
    const Testing::TestApplication app;
    const auto first = ObjectPoolManager::CreateObject<Note>([](Note& note) { note.text = "hay"; });
    const auto second = ObjectPoolManager::CreateObject<Note>();
    EXPECT_EQ(first->text, "hay");

    // The pool works as a stack and takes each return as it comes. Returned as second, first,
    // first, the notes come out as first, first, second, so one return per loan is up to the
    // caller.
    for (const auto& note : {second, first, first}) ObjectPoolManager::ReturnObject(note);
    EXPECT_EQ(first->text, "");
    for (const auto& note : {first, first, second}) EXPECT_EQ(ObjectPoolManager::CreateObject<Note>(), note);
}

TEST(ObjectPool, GoesByTheExactType) {
    const Testing::TestApplication app;
    auto& pool = ObjectPoolManager::RegisterPool<Note>();
    EXPECT_THROW(ObjectPoolManager::RegisterPool<Note>(), std::invalid_argument);
    // Free takes a general pool object and checks its type at run time.
    EXPECT_THROW(pool.Free(std::make_shared<CachedList<int>>()), std::bad_cast);

    // A derived type doesn't share its base's pool. Without one of its own the note is not kept,
    // and null is ignored too.
    const auto poolless = std::make_shared<LongNote>();
    ObjectPoolManager::ReturnObject(poolless);
    ObjectPoolManager::ReturnObject(nullptr);
    EXPECT_NE(ObjectPoolManager::CreateObject<Note>(), poolless);
}

TEST(ObjectPool, ABorrowedListGoesBackOnceAndKeepsItsMemory) {
    const Testing::TestApplication app;
    // The temporary handle returns the list at the end of the statement.
    CachedList<int>::Get()->assign(100, 1);
    // Dispose returns the list and the handle's destructor must not do so again.
    CachedList<int>::Get().Dispose();

    const auto reused = CachedList<int>::Get();
    EXPECT_TRUE(reused->empty());
    EXPECT_GE(reused->capacity(), 100u);
    // While reused is borrowed the pool is empty, so this list is new. Had the list above gone
    // back twice, it would turn up here with its old capacity.
    EXPECT_EQ(CachedList<int>::Get()->capacity(), 0u);
}

}  // namespace
}  // namespace Kavo::Pooling
