// Every secret buffer of the generator is zero, spare capacity included, when its memory goes back,
// on success and on every failure path that has the buffer; and no secret buffer ever moves.
#include <vector>

#include <gtest/gtest.h>

#include "generator/password.h"
#include "generator/shared_secret.h"
#include "generator/token.h"
#include "support/case_name.h"
#include "support/memory_recorder.h"
#include "support/scripted_random_source.h"

namespace voran::generator {
namespace {

using testing::draws_for;
using testing::MemoryEvent;
using testing::ScriptedRandomSource;

// Clears the recorder before each test and afterwards requires that no secret block is still live.
// Every test must therefore end with all its secret memory returned.
class WipingTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::clear_memory_events(); }
  void TearDown() override { EXPECT_EQ(testing::live_secret_blocks(), 0u); }

  // These helpers filter the recorded events by kind and keep them in recorded order, which the
  // tests rely on to check release order.
  static std::vector<MemoryEvent> allocations() {
    return testing::memory_events_of(MemoryEvent::Kind::Allocate);
  }
  static std::vector<MemoryEvent> releases() {
    return testing::memory_events_of(MemoryEvent::Kind::Release);
  }
};

// A successful password holds three secret buffers: the drawn characters, the places where a
// hidden character may go, and the text. The first two are released zeroed before
// generate_password returns, places first. The text stays in the result until its scope ends.
TEST_F(WipingTest, PasswordSuccessWipesTheDrawnCharactersAndThePlacesAndKeepsTheTextInPlace) {
  auto source = platform::make_system_random_source();
  // Only letters and digits: the 8 characters always leave 6 places, so one is used.
  const PasswordOptions options{.length = 8, .min_digits = 2, .hidden_count = 1};
  {
    auto result = generate_password(*source, options, false);
    ASSERT_TRUE(result.has_value());
    const auto allocated = allocations();
    ASSERT_EQ(allocated.size(), 3u);
    EXPECT_EQ(allocated[0].bytes, 8 * sizeof(char32_t));       // drawn characters
    EXPECT_EQ(allocated[1].bytes, 6 * sizeof(std::uint64_t));  // places for the hidden one
    // Eight one-byte characters plus three bytes for the hidden one. This matches the 6 + 6 bytes
    // the failure cases below expect for six characters with two hidden.
    EXPECT_EQ(allocated[2].bytes, 8u + 3u);                    // text
    // The text still lives in the block it was first given, at the same capacity, so it neither
    // moved nor grew.
    EXPECT_EQ(allocated[2].address, result->text.data());
    EXPECT_EQ(result->text.capacity(), 11u);
    ASSERT_EQ(releases().size(), 2u);
    EXPECT_EQ(releases()[0].address, allocated[1].address);
    EXPECT_EQ(releases()[1].address, allocated[0].address);
    EXPECT_TRUE(releases()[0].all_zero);
    EXPECT_TRUE(releases()[1].all_zero);
  }
  // Leaving the scope destroys the result, which releases the 11-byte text zeroed.
  ASSERT_EQ(releases().size(), 3u);
  EXPECT_EQ(releases()[2].bytes, 11u);
  EXPECT_TRUE(releases()[2].all_zero);
}

// One failing password run. The script holds the draws made before the failure, and released_sizes
// gives each buffer's byte size in release order.
struct FailureCase {
  const char* name;
  PasswordOptions options;
  std::vector<std::uint8_t> script;  // then FF FF FF FF forever, rejected by every bound used
  std::vector<std::size_t> released_sizes;  // in release order
};

class PasswordFailureWipingTest : public WipingTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

// Each scripted draw takes four bytes, and the failing draw is made of the 128 rejected filler
// values. The exact count therefore proves that generation stops at the first failure.
TEST_P(PasswordFailureWipingTest, WipesEveryBufferThatExists) {
  const FailureCase& c = GetParam();
  ScriptedRandomSource source(c.script, 0xFF);
  const auto result = generate_password(source, c.options, false);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), GenerationError::RandomSourceUnavailable);
  // No further draw after the failing one.
  EXPECT_EQ(source.calls(), c.script.size() / 4 + 128);
  const auto released = releases();
  ASSERT_EQ(released.size(), c.released_sizes.size());
  for (std::size_t i = 0; i < released.size(); ++i) {
    EXPECT_EQ(released[i].bytes, c.released_sizes[i]) << i;
    EXPECT_TRUE(released[i].all_zero) << i;
  }
}

// Failing while the five characters are drawn or shuffled leaves only the 5 × 4-byte character
// buffer to release.
INSTANTIATE_TEST_SUITE_P(
    Paths, PasswordFailureWipingTest,
    ::testing::Values(FailureCase{"during_the_fill", {.length = 5}, draws_for({3, 9}), {5 * 4}},
                      FailureCase{
                          "during_the_shuffle", {.length = 5}, draws_for({3, 9, 1, 0, 7}), {5 * 4}},
                      // Letters "abcdef" with two zero-width characters (after positions 2 and 4):
                      // the text is released first, partly written, then the four places that
                      // could take one, then the drawn characters.
                      FailureCase{"during_the_first_zero_width",
                                  {.length = 6, .hidden_count = 2},
                                  draws_for({0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 2, 0}),
                                  {6 + 6, 4 * 8, 6 * 4}},
                      FailureCase{"during_the_second_zero_width",
                                  {.length = 6, .hidden_count = 2},
                                  draws_for({0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 2, 0, 1}),
                                  {6 + 6, 4 * 8, 6 * 4}}),
    testing::CaseName{});

// bytes is the number of random bytes drawn and text_length is the encoded length.
struct TokenCase {
  SecretKind kind;
  std::uint64_t size;
  std::size_t bytes;
  std::size_t text_length;
};

class TokenWipingTest : public WipingTest, public ::testing::WithParamInterface<TokenCase> {};

// The random bytes are wiped in full twice and released zeroed before the result is returned. The
// text block has a capacity of twice the random bytes and is released later, zeroed past its
// length as well. For a Fernet key that means 20 spare bytes after the 44 characters in a 64-byte
// block.
TEST_P(TokenWipingTest, WipesTheRandomBytesTwiceAndTheWholeTextCapacity) {
  const TokenCase& c = GetParam();
  auto source = platform::make_system_random_source();
  {
    auto result = generate_token(*source, c.kind, c.size);
    ASSERT_TRUE(result.has_value());
    const auto allocated = allocations();
    ASSERT_EQ(allocated.size(), 2u);
    EXPECT_EQ(allocated[0].bytes, c.bytes);
    EXPECT_EQ(allocated[1].bytes, 2 * c.bytes);
    EXPECT_EQ(allocated[1].address, result->text.data());
    EXPECT_EQ(result->text.size(), c.text_length);

    const auto& events = testing::memory_events();
    // Counts only wipes that cover the whole random buffer at its address and leave it all zero.
    std::size_t full_wipes = 0;
    for (const MemoryEvent& e : events) {
      if (e.kind == MemoryEvent::Kind::Wipe && e.address == allocated[0].address &&
          e.bytes == c.bytes && e.all_zero) {
        ++full_wipes;
      }
    }
    EXPECT_EQ(full_wipes, 2u);
    ASSERT_EQ(releases().size(), 1u);
    EXPECT_EQ(releases()[0].address, allocated[0].address);
    EXPECT_TRUE(releases()[0].all_zero);
  }
  // Destroying the result releases the text block.
  ASSERT_EQ(releases().size(), 2u);
  EXPECT_EQ(releases()[1].bytes, 2 * c.bytes);  // the spare capacity is zero too
  EXPECT_TRUE(releases()[1].all_zero);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TokenWipingTest,
    ::testing::Values(
        TokenCase{.kind = SecretKind::Hex, .size = 32, .bytes = 32, .text_length = 64},
        TokenCase{.kind = SecretKind::UrlSafe, .size = 48, .bytes = 48, .text_length = 64},
        TokenCase{.kind = SecretKind::UrlSafe, .size = 1, .bytes = 1, .text_length = 2},
        TokenCase{.kind = SecretKind::Fernet, .size = 0, .bytes = 32, .text_length = 44}));

// Shares one token between two references. Its 96-byte text block, twice the 48 random bytes, is
// freed and zeroed only when the holder count reaches zero.
TEST_F(WipingTest, SharedResultIsWipedOnlyByItsLastRelease) {
  auto source = platform::make_system_random_source();
  auto generated = generate_token(*source, SecretKind::UrlSafe, 48);
  ASSERT_TRUE(generated.has_value());
  SecretRef current = make_shared_secret(std::move(*generated));
  SecretRef history = share_generated_secret(current);
  EXPECT_EQ(current.holder_count(), 2u);
  const std::size_t released_before = releases().size();

  // Releasing one reference empties it and lowers the count to one without freeing anything.
  release_generated_secret(current);
  EXPECT_FALSE(current);
  EXPECT_EQ(history.holder_count(), 1u);
  EXPECT_EQ(releases().size(), released_before);
  EXPECT_EQ(history->text.size(), 64u);  // still intact

  // The last holder's release frees the block.
  release_generated_secret(history);
  ASSERT_EQ(releases().size(), released_before + 1);
  EXPECT_EQ(releases().back().bytes, 96u);
  EXPECT_TRUE(releases().back().all_zero);

  // Releasing an empty reference is harmless.
  release_generated_secret(history);
  EXPECT_EQ(releases().size(), released_before + 1);
}

// Move-assigning onto a reference that holds a secret releases that secret. a's 4-byte hex token
// sits in an 8-byte block, and afterwards a holds b's 10-character text.
TEST_F(WipingTest, ReplacingAReferenceReleasesTheOldHolder) {
  auto source = platform::make_system_random_source();
  SecretRef a = make_shared_secret(*generate_token(*source, SecretKind::Hex, 4));
  SecretRef b = make_shared_secret(*generate_token(*source, SecretKind::Hex, 5));
  const std::size_t released_before = releases().size();
  a = std::move(b);
  ASSERT_EQ(releases().size(), released_before + 1);
  EXPECT_EQ(releases().back().bytes, 8u);
  EXPECT_EQ(a->text.size(), 10u);
}

}  // namespace
}  // namespace voran::generator
