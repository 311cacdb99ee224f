// The digest a save keeps of what an open trusts without working it out
// again: the result ("results": its figures, root actions and node tables),
// the saved answers ("nodeCaches") and the last solve configuration
// ("lastUiCfg", which the result's spot and a re-solve are read from). The
// file holds it under kDigestKey; an open hashes the same parts as it reads
// them and refuses a result whose digest differs: the file was changed
// after it was saved. The project state and the node locks are left out:
// they are the Setup page's and the lock field's, checked by their own
// rules, and no figure of the result comes from them.
//
// Each part is hashed as the exact text of its value, from its first byte
// to its last, as the writer wrote it and the reader reads it, in blocks of
// kBlockBytes: the part's hash is BLAKE2b-256 over the BLAKE2b-256 of each
// block in order, and the digest BLAKE2b-256 over the parts' names and
// hashes in a fixed order (the order of the parts in the file does not
// count). The block size is part of what a file's digest means: files
// written with one open only with the same.
//
// The blocks are hashed on a thread of its own beside the writing or
// reading, and by the writer or reader itself while it would otherwise wait
// for a block to come free, so that a file of hundreds of megabytes takes
// hardly longer to save or open; a small file is hashed where it is read.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "session/threads.h"

namespace project_file {

// The top-level key of the digest: after "version", so that the file keeps
// the order of Qt's own JSON form. Files of earlier builds have none.
inline constexpr QLatin1StringView kDigestKey("writtenDigest");

enum class DigestPart { LastUiCfg, NodeCaches, Results };
inline constexpr std::size_t kDigestParts = 3;

class FileDigest {
 public:
  FileDigest();
  ~FileDigest();
  FileDigest(const FileDigest&) = delete;
  FileDigest& operator=(const FileDigest&) = delete;

  // The text of `part` begins; a part given again starts over (the last
  // one given counts, as for the reader).
  void begin(DigestPart part);
  // More of the text of the part begun. Running out of memory throws
  // std::bad_alloc.
  void add(const char* data, qsizetype size);
  // The digest of every part given, as the file holds it (64 lowercase hex
  // digits). Waits for the hashing; nothing more is added after it.
  QString text();

  // What the hashing holds in memory: its blocks.
  static constexpr std::uint64_t memoryBytes() { return std::uint64_t{kBlockBytes} * kBlocks; }

 private:
  static constexpr qsizetype kBlockBytes = qsizetype(256) << 10;
  // The block being filled and those waiting to be hashed or being hashed;
  // the text's producer hashes one itself when none is free.
  static constexpr int kBlocks = 8;
  // Blocks sent and not yet taken into their part's hash, at most: those of
  // the slots and those that only start a part over.
  static constexpr int kQueue = 2 * kBlocks;

  // A block of text of one part, in the room of block `slot` (none for a
  // block that only starts its part over), and its own hash once hashed.
  struct Block {
    enum class State { Waiting, Hashing, Hashed };
    int part = 0;
    bool restart = false;
    int slot = -1;
    qsizetype size = 0;
    State state = State::Waiting;
    std::array<char, 32> hash{};
  };
  struct Hashes;
  struct Room;

  void send();
  int takeSlot();
  // Hashes the first block waiting, with `hasher`; false when none waits.
  // Called with `lock` held, which it lets go while it hashes.
  bool hashOne(std::unique_lock<std::mutex>& lock, int hasher);
  // Takes the hashed blocks at the head of the queue into their parts' hashes.
  void takeHashed();
  void work();

  std::unique_ptr<Hashes> m_hashes;
  std::unique_ptr<Room> m_room;  // the blocks' memory, mapped at the first text
  Block m_filling;
  std::array<bool, kDigestParts> m_seen{};
  bool m_inPart = false;

  std::mutex m_mutex;
  std::condition_variable m_changed;
  // The blocks sent, oldest first, and the slots free to fill; neither ever
  // allocates once made.
  std::array<Block, kQueue> m_queue{};
  int m_head = 0;
  int m_count = 0;
  std::vector<int> m_free;
  bool m_stop = false;
  velmora_app::Thread m_thread;
};

}  // namespace project_file
