// The classic store's list encoding over whatever the store holds: reads never go past the cap or fail,
// and a list written is read back as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/data/PlayerPrefsArray.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzChecks.h"

using classic::PlayerPrefsArray;
using engine::PlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::logEnabled = false;
    return 0;
}

// The input bytes drive every choice, so the same bytes repeat the same run. The store is first
// filled with arbitrary entries and read, then lists of each type are written over those leftovers
// and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    PlayerPrefs::OpenInMemory();
    const std::string name = input.ConsumeRandomLengthString(16);

    // A store as a corrupt file or another writer may leave it: any count, any types, gaps.
    const int writes = input.ConsumeIntegralInRange(0, 32);
    for (int i = 0; i < writes; ++i) {
        // Indices from -2 to 40 include negative ones. A key may come up more than once, so a
        // later write can change both its value and its type.
        const std::string key =
            input.ConsumeBool() ? PlayerPrefsArray::CountKey(name)
                                : PlayerPrefsArray::ElementKey(name, input.ConsumeIntegralInRange(-2, 40));
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                PlayerPrefs::SetInt(key, input.ConsumeIntegral<int>());
                break;
            case 1:
                PlayerPrefs::SetFloat(key, input.ConsumeFloatingPoint<float>());
                break;
            default:
                PlayerPrefs::SetString(key, input.ConsumeRandomLengthString(32));
        }
    }
    const std::size_t cap = PlayerPrefsArray::kMaxCount;
    // All three readers run over the same entries, whatever type each was stored as. Only the
    // length is judged here, as the values are arbitrary.
    if (PlayerPrefsArray::GetInt(name).size() > cap || PlayerPrefsArray::GetFloat(name).size() > cap ||
        PlayerPrefsArray::GetString(name).size() > cap)
        fuzz::Fail("a list read past the cap");

    // Round trips of each type.
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    // Length 0 counts too: an empty list must replace whatever count the first phase left under
    // this name.
    const int length = input.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < length; ++i) {
        ints.push_back(input.ConsumeIntegral<int>());
        floats.push_back(input.ConsumeFloatingPoint<float>());
        texts.push_back(input.ConsumeRandomLengthString(24));
    }
    PlayerPrefsArray::SetInt(name, ints);
    // The three types share one name, so each later write must fully replace the list before it.
    if (PlayerPrefsArray::GetInt(name) != ints) fuzz::Fail("an int list did not read back");
    PlayerPrefsArray::SetFloat(name, floats);
    const std::vector<float> readFloats = PlayerPrefsArray::GetFloat(name);
    // Checked before the loop, which indexes readFloats by the length of floats.
    if (readFloats.size() != floats.size()) fuzz::Fail("a float list read back at another length");
    // Comparing bits is stricter than ==, which holds 0.0 and -0.0 equal and would let a lost sign
    // pass.
    for (std::size_t i = 0; i < floats.size(); ++i)
        if (std::bit_cast<std::uint32_t>(readFloats[i]) != std::bit_cast<std::uint32_t>(floats[i]))
            fuzz::Fail("a float did not read back bit for bit");
    PlayerPrefsArray::SetString(name, texts);
    if (PlayerPrefsArray::GetString(name) != texts) fuzz::Fail("a string list did not read back");
    PlayerPrefs::Close();
    return 0;
}
