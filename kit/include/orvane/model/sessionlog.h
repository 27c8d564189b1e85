#pragma once

#include "orvane/model/sessionlogentry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

// The session log as the app holds it: the entries of a std::vector<SessionLogEntry>, in
// about a fifth of the room. The entries of one block share their profile, block id, name and
// symbol, and movement results repeat, so each of those is kept once in a table and an entry
// holds its number there; what is its own (id, times, kind, outcome, device) it keeps in a
// record of plain values. Entries are handed out as SessionLogEntry values.
//
// Copies are cheap and stay what they were: a copy shares the records and tables, and an
// append to either side copies only what the other still sees (the last block of records, a
// table that gains a row). A copy may be read on another thread while the log it came from
// appends on its own.
class SessionLog {
public:
    using value_type = SessionLogEntry;
    using size_type = std::size_t;

    // What the entries of one block have in common.
    struct Block {
        Uuid profileID;
        std::optional<Uuid> blockID;
        std::optional<std::string> blockName;
        std::optional<std::string> blockSymbol;

        friend bool operator==(const Block &, const Block &) = default;
    };

    static constexpr std::uint32_t noMovement = 0xFFFFFFFF;

    // One entry's own values and its rows in the tables.
    struct Record {
        Uuid id;
        Date startedAt;
        Date endedAt;
        std::uint32_t block;    // row of blocks()
        std::uint32_t movement; // row of movements(), or noMovement
        std::uint8_t device;
        std::uint8_t kind;
        std::uint8_t outcome;

        DeviceKind deviceKind() const { return static_cast<DeviceKind>(device); }
        BlockKind blockKind() const { return static_cast<BlockKind>(kind); }
        Outcome outcomeKind() const { return static_cast<Outcome>(outcome); }
    };

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = SessionLogEntry;
        using difference_type = std::ptrdiff_t;
        using reference = SessionLogEntry;
        using pointer = void;

        const_iterator() = default;
        SessionLogEntry operator*() const { return (*log_)[index_]; }
        const_iterator &operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) {
            return a.index_ == b.index_;
        }

    private:
        friend class SessionLog;
        const_iterator(const SessionLog *log, std::size_t index) : log_(log), index_(index) {}
        const SessionLog *log_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    SessionLog() = default;
    explicit SessionLog(std::span<const SessionLogEntry> entries);
    SessionLog(const SessionLog &) = default;
    SessionLog &operator=(const SessionLog &) = default;
    // Leaves `other` empty.
    SessionLog(SessionLog &&other) noexcept;
    SessionLog &operator=(SessionLog &&other) noexcept;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Room for n entries in the list of record blocks; the records themselves come as needed.
    void reserve(std::size_t n);

    void push_back(const SessionLogEntry &entry);

    SessionLogEntry operator[](std::size_t i) const;
    SessionLogEntry front() const { return (*this)[0]; }
    SessionLogEntry back() const { return (*this)[size_ - 1]; }
    // Entry i written over `out`, reusing the room its texts already have.
    void readInto(std::size_t i, SessionLogEntry &out) const;
    std::vector<SessionLogEntry> entries() const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    // The compact form, for walks over the whole log that read only some fields.
    const Record &record(std::size_t i) const {
        return chunks_[i >> chunkShift]->records[i & chunkMask];
    }
    const Block &block(const Record &r) const { return tables_->blocks[r.block]; }
    const MovementResult *movement(const Record &r) const {
        return r.movement == noMovement ? nullptr : &tables_->movements[r.movement];
    }
    // Calls f with each run of records stored side by side, in log order.
    template <class F> void forEachRun(F &&f) const {
        for (std::size_t c = 0; c < chunks_.size(); ++c) {
            const std::size_t first = c << chunkShift;
            const std::size_t count = std::min(chunkSize, size_ - first);
            f(std::span<const Record>(chunks_[c]->records, count));
        }
    }

    friend bool operator==(const SessionLog &a, const SessionLog &b);
    friend bool operator==(const SessionLog &a, const std::vector<SessionLogEntry> &b);

private:
    static constexpr std::size_t chunkShift = 12;
    static constexpr std::size_t chunkSize = std::size_t(1) << chunkShift;
    static constexpr std::size_t chunkMask = chunkSize - 1;

    // Room for chunkSize records, written only behind the last one any copy can see.
    struct Chunk {
        Record *records;
        Chunk();
        ~Chunk();
        Chunk(const Chunk &) = delete;
        Chunk &operator=(const Chunk &) = delete;
    };

    struct Tables {
        std::vector<Block> blocks;
        std::vector<MovementResult> movements;
        // Rows by the hash of their value, to find a repeated value when appending.
        std::unordered_multimap<std::size_t, std::uint32_t> blockRows;
        std::unordered_multimap<std::size_t, std::uint32_t> movementRows;
    };

    Tables &tablesToWrite();
    std::uint32_t blockRow(const SessionLogEntry &entry);
    std::uint32_t movementRow(const MovementResult &movement);
    Record &slotToWrite();

    std::vector<std::shared_ptr<Chunk>> chunks_;
    std::size_t size_ = 0;
    std::shared_ptr<Tables> tables_; // none until the first entry
};

} // namespace orvane
