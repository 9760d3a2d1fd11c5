/*
 * Tests typed settings on top of the engine's plain preference store, with and without encryption,
 * and the cipher behind them. With a secret, both the key and the value are transformed before
 * they reach the store, so the tests also read the store directly to see what was written.
 * Unusable entries lead to a fallback value instead of an exception. Changes are announced through
 * an event system and through separate signals, whose order is fixed here.
 */
#include "framework/foundation/preferences/preference_store_manager.hpp"

#include "engine/storage/preference_store.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/foundation/preferences/des_encryption.hpp"
#include "framework/foundation/serialization/serialized_time.hpp"
#include "framework/foundation/serialization/serialized_values.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform {
namespace {

using Engine::DateTime;
using Serialization::SerializedVector2;
using testing::ElementsAre;
using Preferences = PreferenceStoreManager;

TEST(DESEncryption, ReadsWhatTheOpensslCommandWrote) {
    const Security::DESEncryption cipher;
    const std::string text = "AQIDBAUGBwikUL/rKVoGe1RUyJEnalsfVNMkPvlwVqU=";
    // A fixed text from another program ties the format down; a round trip alone would not notice
    // if both directions changed together.
    EXPECT_EQ(cipher.TryDecrypt(text, "sésame"), "Grüße, Nestwell");
    // The accent belongs to the key, and a wrong key gives an empty result, not garbled text.
    EXPECT_FALSE(cipher.TryDecrypt(text, "sesame"));
    // Input that is empty, not Base64 or too short must fail quietly. The last one is a cut-off
    // start of the valid text: 12 bytes, which isn't a whole number of 8-byte DES blocks.
    for (const char* damaged : {"", "?", "AQID", "AQIDBAUGBwg=", "AQIDBAUGBwikUL/r"})
        EXPECT_FALSE(cipher.TryDecrypt(damaged, "sésame")) << damaged;
}

TEST(DESEncryption, SaltsEveryTextAnew) {
    const Security::DESEncryption cipher;
    // Equal texts give different results, so encrypted values can be compared only after
    // decryption.
    EXPECT_NE(cipher.Encrypt("hay", "key"), cipher.Encrypt("hay", "key"));
    // An encrypted empty text comes back as an empty string, which differs from the empty optional
    // of a failure.
    EXPECT_EQ(cipher.TryDecrypt(cipher.Encrypt("", "key"), "key"), "");
    // The length is given because the bytes contain zeros. They are UTF-16 with a byte order mark,
    // and decryption hands the text back as UTF-8.
    EXPECT_EQ(cipher.TryDecrypt(cipher.Encrypt({"\xFF\xFEh\0i\0", 6}, "key"), "key"), "hi");
    EXPECT_THROW(cipher.Encrypt("hay", ""), std::invalid_argument);
}

class StoredSettings : public testing::Test {
protected:
    Testing::TestApplication app;
    // The raw store beneath the typed functions, for looking past them. It is bound after app has
    // been constructed.
    Engine::PreferenceStore& store = Engine::Preferences();
};

TEST_F(StoredSettings, KeepEveryTypeWithAndWithoutASecret) {
    // Both rounds use the same key names. The second still sees the defaults at first, so entries
    // with a secret don't show up as plain ones.
    for (const Secret& secret : {Secret("sesame"), Secret()}) {
        EXPECT_EQ(Preferences::GetInt("int", 7, secret), 7);
        EXPECT_TRUE(Preferences::GetBool("bool", true, secret));

        Preferences::SetInt("int", -5, secret);
        Preferences::SetFloat("float", 1234.567f, secret);
        Preferences::SetBool("bool", true, secret);
        Preferences::SetString("text", "Heu", secret);
        Preferences::SetDateTime("date", DateTime(2016, 2, 29), secret);
        Preferences::SetObject("object", SerializedVector2(1, 2), secret);

        EXPECT_EQ(Preferences::GetInt("int", secret), -5);
        EXPECT_EQ(Preferences::GetFloat("float", secret), 1234.567f);
        EXPECT_TRUE(Preferences::GetBool("bool", secret));
        EXPECT_EQ(Preferences::GetString("text", secret), "Heu");
        EXPECT_EQ(Preferences::GetDateTime("date", {}, secret), DateTime(2016, 2, 29));
        EXPECT_EQ(Preferences::GetObject<SerializedVector2>("object", secret)->y, 2);
    }
}

TEST_F(StoredSettings, ASecretHidesKeyAndValue) {
    const Secret secret("sesame");
    EXPECT_EQ(Preferences::GetString("a", secret), std::nullopt);
    Preferences::SetBool("a", true, secret);

    // The entry's key is the MD5 of "a", and its value is the encrypted word "True".
    EXPECT_EQ(Security::DESEncryption().TryDecrypt(store.GetString("0cc175b9c0f1b6a831c399e269772661"), "sesame"),
              "True");
    EXPECT_FALSE(Preferences::HasKey("a"));
    // A wrong secret finds the entry but can't read it, so the result is false. With the right
    // one, "True" is not a number and GetInt gives its default.
    EXPECT_FALSE(Preferences::GetBool("a", Secret("barley")));
    EXPECT_EQ(Preferences::GetInt("a", 7, secret), 7);

    // Without the flag for encrypted keys this removes the plain key alone, and the encrypted
    // entry remains.
    Preferences::DeleteKey("a");
    EXPECT_TRUE(Preferences::HasKey("a", true));
}

TEST_F(StoredSettings, DamagedEntriesGiveTheDefaultAndStay) {
    // A plain bool is stored as an int. A 2 reads as false here, even though the default passed is
    // true.
    store.SetInt("bool", 2);
    EXPECT_FALSE(Preferences::GetBool("bool", true));
    // Dates are stored as ticks in text form. The second value fits into 64 bits but lies beyond
    // the last possible date.
    for (const char* ticks : {"-1", "9000000000000000000", "noon"}) {
        store.SetString("date", ticks);
        EXPECT_EQ(Preferences::GetDateTime("date", DateTime(5)), DateTime(5)) << ticks;
    }

    app.Types().Add<Serialization::SerializedTime>();
    // A readable object of another class, a text that isn't Base64, and Base64 that holds no
    // serialized object: three ways for reading to fail.
    Preferences::SetObject("other class", Serialization::SerializedTime());
    store.SetString("no Base64", "?");
    store.SetString("no stream", "SGVsbG8=");
    const auto fallback = std::make_shared<SerializedVector2>();
    for (const char* key : {"other class", "no Base64", "no stream"}) {
        const std::string before = store.GetString(key);
        EXPECT_EQ(Preferences::GetObject(key, fallback), fallback) << key;
        EXPECT_FALSE(Preferences::SetObject(key, Engine::Vector2()));
        // Neither the failed read nor the refused write may touch the entry, so what is stored
        // isn't lost. Together they log two errors.
        EXPECT_EQ(store.GetString(key), before);
        EXPECT_EQ(app.TakeErrors().size(), 2u) << key;
    }
}

TEST_F(StoredSettings, AnnounceTheirChanges) {
    std::vector<std::string> heard;
    using EventSystems::Events::PreferenceStoreEvent;
    EventSystems::EventSystem::Instance().AddListener<PreferenceStoreEvent>(
        [&](const PreferenceStoreEvent& event) { heard.push_back("event " + event.Key); });
    Preferences::OnChanged().Add([&](const std::string& key) { heard.push_back("changed " + key); });
    Preferences::OnDeleteKey().Add([&](const std::string& key) { heard.push_back("deleted " + key); });
    Preferences::OnDeleteAll().Add([&] { heard.push_back("emptied"); });

    // Listeners hear the plain key even when the entry is encrypted.
    Preferences::SetInt("a", 1, Secret("sesame"));
    // Reading a missing object stores the default, which counts as a change. The second read finds
    // it and stays silent, so b is announced once.
    for (int i = 0; i < 2; ++i) Preferences::GetObject("b", std::make_shared<SerializedVector2>());
    Preferences::DeleteKey("b");
    Preferences::DeleteAll();
    // A write raises the event before the signal. Deleting one key gives "deleted" and then
    // "changed" but no event, and clearing the store gives just "emptied".
    EXPECT_THAT(heard,
                ElementsAre("event a", "changed a", "event b", "changed b", "deleted b", "changed b", "emptied"));
    // DeleteAll removes encrypted entries as well.
    EXPECT_FALSE(Preferences::HasKey("a", true));
}

}  // namespace
}  // namespace Kavo::Platform
