/*
 * Keeps a log of sessions in compact form: fixed-size records in chunks, with block details and
 * movement results stored once in tables and referred to by row number. push_back() finds or adds
 * the rows, asks slotToWrite() for a place and writes the record there; readInto() follows the row
 * numbers back to a full entry. Chunks and tables are held by shared pointers, and each write
 * first makes sure that this log is the sole holder of what it changes.
 */
#include "orvane/model/sessionlog.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace orvane {

// Chunks release their memory without running record destructors, and slotToWrite() duplicates
// records with memcpy. A string or another owning member in Record would break both.
static_assert(std::is_trivially_copyable_v<SessionLog::Record> &&
                  std::is_trivially_destructible_v<SessionLog::Record>,
              "records are copied and dropped as plain bytes");

namespace {

// The result depends on the order of the arguments, so values swapped between two fields usually
// hash differently.
std::size_t mix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// An empty optional hashes to 0. A present value is mixed with 1, which keeps a value whose own
// hash is 0 apart from an absent one.
template <class T> std::size_t hashOf(const std::optional<T> &v) {
    return v ? mix(1, std::hash<T>{}(*v)) : 0;
}

// Covers the same four fields that sameBlock() compares. Hashing a field that sameBlock() ignores
// would let equal blocks miss each other and be stored twice.
std::size_t hashOf(const SessionLogEntry &e) {
    std::size_t h = std::hash<Uuid>{}(e.profileID);
    h = mix(h, hashOf(e.blockID));
    h = mix(h, hashOf(e.blockName));
    return mix(h, hashOf(e.blockSymbol));
}

std::size_t hashOf(const MovementResult &m) {
    return mix(mix(hashOf(m.reps), hashOf(m.steps)), hashOf(m.seconds));
}

// Different blocks can share a hash, so this comparison has the last word.
bool sameBlock(const SessionLog::Block &b, const SessionLogEntry &e) {
    return b.profileID == e.profileID && b.blockID == e.blockID && b.blockName == e.blockName &&
           b.blockSymbol == e.blockSymbol;
}

// A copy shares what it was made from until one side writes. Only the thread that owns a log
// makes copies of it, so a count of one cannot rise behind our back; the fence orders the
// other holders' last reads, before they let go, ahead of our writes.
template <class T> bool onlyHolder(const std::shared_ptr<T> &p) {
    if (p.use_count() != 1)
        return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

} // namespace

SessionLog::Chunk::Chunk()
    // Left unwritten: pages the records have not reached yet take no memory.
    : records(static_cast<Record *>(::operator new(chunkSize * sizeof(Record)))) {}

SessionLog::Chunk::~Chunk() {
    ::operator delete(records);
}

SessionLog::SessionLog(std::span<const SessionLogEntry> entries) {
    reserve(entries.size());
    for (const SessionLogEntry &e : entries)
        push_back(e);
}

SessionLog::SessionLog(SessionLog &&other) noexcept
    : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)),
      tables_(std::move(other.tables_)) {
    // slotToWrite() weighs size_ against the number of chunks. A moved-from log needs both at zero
    // before it can be appended to again.
    other.chunks_.clear();
}

SessionLog &SessionLog::operator=(SessionLog &&other) noexcept {
    // Without this test, moving a log onto itself would clear its own chunks and size.
    if (this != &other) {
        chunks_ = std::move(other.chunks_);
        other.chunks_.clear();
        size_ = std::exchange(other.size_, 0);
        tables_ = std::move(other.tables_);
    }
    return *this;
}

// Makes room for the chunk pointers alone, rounded up to whole chunks. The chunks themselves are
// allocated by slotToWrite() as records arrive.
void SessionLog::reserve(std::size_t n) {
    chunks_.reserve((n + chunkMask) >> chunkShift);
}

// Creates the tables on the first write and duplicates them when another log still holds them. The
// duplicate keeps the row order, so row numbers in records already written stay valid.
SessionLog::Tables &SessionLog::tablesToWrite() {
    if (!tables_)
        tables_ = std::make_shared<Tables>();
    else if (!onlyHolder(tables_))
        tables_ = std::make_shared<Tables>(*tables_);
    return *tables_;
}

std::uint32_t SessionLog::blockRow(const SessionLogEntry &e) {
    const std::size_t h = hashOf(e);
    // The search runs on the tables even while they are shared. A block that is already known thus
    // costs no duplicate of the tables.
    if (tables_) {
        const auto [first, last] = tables_->blockRows.equal_range(h);
        for (auto it = first; it != last; ++it)
            if (sameBlock(tables_->blocks[it->second], e))
                return it->second;
    }
    Tables &t = tablesToWrite();
    // The row number is the block's index. Records store it, so rows must not be removed or
    // reordered.
    const auto row = static_cast<std::uint32_t>(t.blocks.size());
    t.blocks.push_back(Block{e.profileID, e.blockID, e.blockName, e.blockSymbol});
    t.blockRows.emplace(h, row);
    return row;
}

std::uint32_t SessionLog::movementRow(const MovementResult &m) {
    const std::size_t h = hashOf(m);
    // An entry's block row came first, so the tables are there.
    const auto [first, last] = tables_->movementRows.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (tables_->movements[it->second] == m)
            return it->second;
    // This may put a duplicate in place of the tables. The iterators above belong to the old ones
    // and must not be used past this point.
    Tables &t = tablesToWrite();
    const auto row = static_cast<std::uint32_t>(t.movements.size());
    t.movements.push_back(m);
    t.movementRows.emplace(h, row);
    return row;
}

SessionLog::Record &SessionLog::slotToWrite() {
    // The high bits of size_ pick the chunk and the low bits the slot in it. When the existing
    // chunks are full, c equals their count and a new chunk is added.
    const std::size_t c = size_ >> chunkShift;
    if (c == chunks_.size()) {
        chunks_.push_back(std::make_shared<Chunk>());
    } else if (!onlyHolder(chunks_[c])) {
        // A copy sees the records before ours in this chunk and may append behind them itself.
        auto own = std::make_shared<Chunk>();
        // Copies just the records this log counts. With 3 of ours in the chunk it copies 3, even
        // if the other holder has since written a fourth.
        std::memcpy(static_cast<void *>(own->records), chunks_[c]->records,
                    (size_ & chunkMask) * sizeof(Record));
        chunks_[c] = std::move(own);
    }
    return chunks_[c]->records[size_ & chunkMask];
}

void SessionLog::push_back(const SessionLogEntry &e) {
    // The rows first: an append that fails on the way leaves at most a row nobody uses.
    const std::uint32_t block = blockRow(e);
    // noMovement marks an entry without a result, which differs from a result whose fields are all
    // empty.
    const std::uint32_t movement = e.movement ? movementRow(*e.movement) : noMovement;
    Record &slot = slotToWrite();
    ::new (static_cast<void *>(&slot)) Record{e.id,
                                              e.startedAt,
                                              e.endedAt,
                                              block,
                                              movement,
                                              static_cast<std::uint8_t>(e.device),
                                              static_cast<std::uint8_t>(e.kind),
                                              static_cast<std::uint8_t>(e.outcome)};
    // Counted once the record is in place, so an exception from the calls above leaves the length
    // as it was.
    ++size_;
}

void SessionLog::readInto(std::size_t i, SessionLogEntry &out) const {
    const Record &r = record(i);
    const Block &b = block(r);
    out.id = r.id;
    out.profileID = b.profileID;
    out.device = r.deviceKind();
    out.startedAt = r.startedAt;
    out.endedAt = r.endedAt;
    out.kind = r.blockKind();
    out.outcome = r.outcomeKind();
    // Callers may pass an entry that still holds an earlier row, so a missing movement has to
    // clear the old one.
    if (const MovementResult *m = movement(r))
        out.movement = *m;
    else
        out.movement.reset();
    out.blockID = b.blockID;
    out.blockName = b.blockName;
    out.blockSymbol = b.blockSymbol;
}

SessionLogEntry SessionLog::operator[](std::size_t i) const {
    SessionLogEntry e;
    readInto(i, e);
    return e;
}

std::vector<SessionLogEntry> SessionLog::entries() const {
    std::vector<SessionLogEntry> out(size_);
    for (std::size_t i = 0; i < size_; ++i)
        readInto(i, out[i]);
    return out;
}

// Compares rebuilt entries and not row numbers, because two logs can number the same block
// differently, depending on what was appended first.
bool operator==(const SessionLog &a, const SessionLog &b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool operator==(const SessionLog &a, const std::vector<SessionLogEntry> &b) {
    if (a.size() != b.size())
        return false;
    // One entry is refilled for each row, which can reuse the memory its strings already have.
    SessionLogEntry e;
    for (std::size_t i = 0; i < a.size(); ++i) {
        a.readInto(i, e);
        if (e != b[i])
            return false;
    }
    return true;
}

} // namespace orvane
