// The program's operator new keeps the standard contract the out-of-memory reports rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

TEST(BigBlocks, ImpossibleSizeThrowsAndNothrowGivesNull)
{
    const std::size_t huge = std::size_t(1) << 62;
    EXPECT_THROW((void)std::make_unique<char[]>(huge), std::bad_alloc);
    EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
}

TEST(BigBlocks, AdvisedBlockHoldsItsBytes)
{
    // Large enough to be advised for huge pages, odd-sized so its end is not page aligned.
    const std::size_t size = (std::size_t(24) << 20) + 12345;
    auto block = std::make_unique<unsigned char[]>(size);
    for (std::size_t i = 0; i < size; i += 4093)
        block[i] = static_cast<unsigned char>(i * 7);
    block[size - 1] = 0xA5;
    for (std::size_t i = 0; i < size - 1; i += 4093)
        ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7)) << i;
    EXPECT_EQ(block[size - 1], 0xA5);
}
