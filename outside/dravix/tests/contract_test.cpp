// The contract's layouts are pinned by the header's own static_asserts; this checks what the
// compiler cannot: the constants callers hard-code and the id-list form of the command block.
#include <dravix/DravixInterface.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(DravixContract, ErrorCodesKeepTheirValues) {
    EXPECT_EQ(COMERR_SERVER_UNAVAIL, -2005);
    EXPECT_EQ(COMERR_CREATE_TICKETCONTAINER, -2007);
    EXPECT_EQ(COMERR_UNKNOWN_USER, -2030);
    EXPECT_EQ(COMERR_WRONG_PASSWORD, -2031);
    EXPECT_EQ(COMERR_USER_IS_LOCKED, -2033);
    EXPECT_EQ(COMERR_NO_MATCHINGGUI_TYPE, -2038);
}

TEST(DravixContract, IdListFollowsTheFixedBlock) {
    const int n = 3;
    std::vector<char> bytes(REMOTE_COMMAND_BLOCK_SIZE + 4 * n, 0);
    auto* block = reinterpret_cast<RemoteCommandBlock*>(bytes.data());
    block->tag = DRAVIX_COMMAND_TAG;
    block->size = static_cast<int32_t>(bytes.size());
    block->result = n;
    for (int i = 0; i < n; ++i) RemoteCommandBlockIds(block)[i] = 100 + i;
    int32_t third = 0;
    std::memcpy(&third, bytes.data() + 540 + 8, 4);
    EXPECT_EQ(third, 102);
    EXPECT_EQ(std::memcmp(bytes.data(), "IIII", 4), 0);
}
