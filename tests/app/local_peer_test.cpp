/*
 * Checks LocalPeer::RunsAsThisUser on three descriptors: one end of a socket pair this process
 * made, which it accepts, and a pipe's read end and -1, which it refuses.
 */
#include "app/local_peer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

// The other user's peer is tried with the single-instance server, as root.
TEST(LocalPeer, RunsAsThisUserOnlyWhereTheSystemSaysSo)
{
    int connected[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, connected), 0);
    int piped[2];
    ASSERT_EQ(pipe(piped), 0);
    const struct {
        const char* name;
        int descriptor;
        bool thisUser;
    } cases[] = {
        {"a connected local socket of this user", connected[0], true},
        {"a pipe", piped[0], false},
        {"no descriptor", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalPeer::RunsAsThisUser(c.descriptor), c.thisUser);
    }
    // All four ends are closed, including those no case used.
    for (const int descriptor : {connected[0], connected[1], piped[0], piped[1]})
        close(descriptor);
}
