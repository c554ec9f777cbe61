// One public chat channel of the service's last channel list.
#pragma once

#include <string>

struct Channel_Info {
  std::string m_sChannel;         // the name shown: the alias after its '#'
  std::string m_sServerHostName;
  std::string m_sServerPort;      // text of an unsigned 16-bit number
  std::string m_sChannlUUID;
  int m_nJoinedUserCount = 0;
  int m_nMaxUserCount = 0;

  bool Get_HasRoom() const { return m_nJoinedUserCount < m_nMaxUserCount; }
};
