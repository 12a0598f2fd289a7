#pragma once

#include <QtGlobal>

// The process at the other end of a local socket.
namespace LocalPeer {

// True when it runs as this user: the system recorded its effective user id, when it connected
// or began to listen, as this process's. False for a peer of another user and for a descriptor
// that is no socket.
bool RunsAsThisUser(qintptr socketDescriptor);

}  // namespace LocalPeer
