/*
 * Uses the same wire layout as the 100 family's records, with the 70 family's longer entries. The
 * enums derive the byte offsets, and the static_asserts bind the totals to the declared sizes and
 * to column 1 of the message table, so a size mismatch stops the build.
 */
#include "PC/FanRecords_70.h"

#include "LittleEndian.h"

namespace {

enum : int {
    CS_MsgId = 0,
    CS_Reserved = CS_MsgId + 1,
    CS_Entry = CS_Reserved + 1,
    // With Size 30, the assert holds only if SPrimLogEntry_70::Size is 28.
    CS_End = CS_Entry + SPrimLogEntry_70::Size
};
static_assert(CS_End == SHLP_CurrentState_70::Size, "SHLP_CurrentState_70 layout");

enum : int {
    PL_MsgId = 0,
    PL_Reserved = PL_MsgId + 1,
    PL_Remaining = PL_Reserved + 1,
    PL_Entries = PL_Remaining + 2,
    // Entries start at byte 4; seven 28-byte entries end at 200, so entry i begins at 4 + 28*i.
    PL_End = PL_Entries + SHLP_GetPrimLog_70::EntryCount * SPrimLogEntry_70::Size
};
static_assert(PL_End == SHLP_GetPrimLog_70::Size, "SHLP_GetPrimLog_70 layout");

// The 70 family's column of the message table (HLProtocolRecords.h).
static_assert(hlpAnswerSize(MSG_CurrentState, 1) == SHLP_CurrentState_70::Size, "message 19 and the table");
static_assert(hlpAnswerSize(MSG_GetPrimLog, 1) == SHLP_GetPrimLog_70::Size, "message 15 and the table");

} // namespace

void SHLP_CurrentState_70::encode(uint8_t* p) const
{
    LE::put8(p + CS_MsgId, m_MsgId);
    LE::put8(p + CS_Reserved, m_Reserved);
    m_Entry.encode(p + CS_Entry);
}

void SHLP_CurrentState_70::decodeFrom(const uint8_t* p)
{
    m_MsgId = LE::get8(p + CS_MsgId);
    m_Reserved = LE::get8(p + CS_Reserved);
    m_Entry.decode(p + CS_Entry, SPrimLogEntry_70::Size);
}

void SHLP_GetPrimLog_70::encode(uint8_t* p) const
{
    LE::put8(p + PL_MsgId, m_MsgId);
    LE::put8(p + PL_Reserved, m_Reserved);
    LE::put16(p + PL_Remaining, m_Remaining);
    // Every slot is encoded, even when m_Remaining says fewer of them hold entries.
    for (int i = 0; i < EntryCount; ++i)
        m_Entries[size_t(i)].encode(p + PL_Entries + i * SPrimLogEntry_70::Size);
}

void SHLP_GetPrimLog_70::decodeFrom(const uint8_t* p)
{
    m_MsgId = LE::get8(p + PL_MsgId);
    m_Reserved = LE::get8(p + PL_Reserved);
    m_Remaining = LE::get16(p + PL_Remaining);
    // Each entry decodes with its own Size as the length bound, so the two families' entries are
    // never read with the other's width.
    for (int i = 0; i < EntryCount; ++i)
        m_Entries[size_t(i)].decode(p + PL_Entries + i * SPrimLogEntry_70::Size, SPrimLogEntry_70::Size);
}
