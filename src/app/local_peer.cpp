/*
 * Asks the system, through SO_PEERCRED, for the peer's credentials and compares its uid with this
 * process's effective uid.
 */
#include "app/local_peer.h"

#include <sys/socket.h>
#include <unistd.h>

bool LocalPeer::RunsAsThisUser(qintptr socketDescriptor)
{
    ucred peer {};
    socklen_t size = sizeof(peer);
    if (socketDescriptor < 0 || getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof(peer))
        return false;
    return peer.uid == geteuid();
}
