#include "backend/project_file/file_digest.h"

#include <QCryptographicHash>

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace project_file {
namespace {

constexpr QCryptographicHash::Algorithm kAlgorithm = QCryptographicHash::Blake2b_256;

// The names the parts are combined under, in the order of DigestPart.
constexpr const char* kPartNames[kDigestParts] = {"lastUiCfg", "nodeCaches", "results"};

}  // namespace

struct FileDigest::Hashes {
  std::array<std::unique_ptr<QCryptographicHash>, kDigestParts> parts;
  Hashes() {
    for (auto& h : parts) h = std::make_unique<QCryptographicHash>(kAlgorithm);
  }
};

// The blocks' memory, mapped apart from the allocator's heaps: a heap of the
// saving or opening thread would keep it after the blocks are freed.
struct FileDigest::Room {
  char* bytes = nullptr;
  Room() {
    void* p = mmap(nullptr, memoryBytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    bytes = static_cast<char*>(p);
  }
  ~Room() { munmap(bytes, memoryBytes()); }
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  char* slot(int s) const { return bytes + static_cast<std::ptrdiff_t>(s) * kBlockBytes; }
};

FileDigest::FileDigest() : m_hashes(std::make_unique<Hashes>()) {
  m_free.reserve(kBlocks);
  for (int s = kBlocks - 1; s >= 0; --s) m_free.push_back(s);
}

FileDigest::~FileDigest() {
  if (!m_thread.joinable()) return;
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_waitingCount = 0;  // not hashed: the digest is not asked for
  }
  m_changed.notify_all();
  m_thread.join();
}

void FileDigest::begin(DigestPart part) {
  if (m_inPart) send();
  m_inPart = true;
  m_filling.part = static_cast<int>(part);
  m_filling.restart = true;
  m_seen[static_cast<std::size_t>(part)] = true;
}

int FileDigest::freeSlot() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return !m_free.empty(); });
  const int slot = m_free.back();
  m_free.pop_back();
  return slot;
}

void FileDigest::add(const char* data, qsizetype size) {
  while (size > 0) {
    if (!m_room) m_room = std::make_unique<Room>();
    if (m_filling.slot < 0) m_filling.slot = freeSlot();
    const qsizetype n = std::min(size, kBlockBytes - m_filling.size);
    std::memcpy(m_room->slot(m_filling.slot) + m_filling.size, data, static_cast<std::size_t>(n));
    m_filling.size += n;
    data += n;
    size -= n;
    if (m_filling.size == kBlockBytes) send();
  }
}

void FileDigest::hash(const Block& block) {
  QCryptographicHash& h = *m_hashes->parts[static_cast<std::size_t>(block.part)];
  if (block.restart) h.reset();
  if (block.slot >= 0) h.addData(QByteArrayView(m_room->slot(block.slot), block.size));
}

// The block filled so far goes to the hashing: on this thread while the
// text is small (no thread started yet and the block not full), else to the
// hashing thread, started with the first full block. Its slot comes free
// once it is hashed.
void FileDigest::send() {
  const Block block = m_filling;
  m_filling.restart = false;
  m_filling.slot = -1;
  m_filling.size = 0;
  bool here = !m_thread.joinable() && block.size < kBlockBytes;
  if (!here && !m_thread.joinable()) {
    try {
      m_thread = velmora_app::Thread([this] { work(); });
    } catch (const std::system_error&) {
      here = true;  // no thread to be had: hashed here, as a small text is
    }
  }
  if (here) {
    hash(block);
    if (block.slot >= 0) m_free.push_back(block.slot);  // no thread touches the slots yet
    return;
  }
  {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waitingCount < kBlocks; });
    m_waiting[static_cast<std::size_t>((m_firstWaiting + m_waitingCount) % kBlocks)] = block;
    ++m_waitingCount;
  }
  m_changed.notify_all();
}

void FileDigest::work() {
  while (true) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop || m_waitingCount > 0; });
    if (m_waitingCount == 0) return;  // stopped, and nothing left
    const Block block = m_waiting[static_cast<std::size_t>(m_firstWaiting)];
    m_firstWaiting = (m_firstWaiting + 1) % kBlocks;
    --m_waitingCount;
    lock.unlock();
    hash(block);
    lock.lock();
    if (block.slot >= 0) m_free.push_back(block.slot);
    lock.unlock();
    m_changed.notify_all();
  }
}

QString FileDigest::text() {
  if (m_inPart) send();
  m_inPart = false;
  if (m_thread.joinable()) {
    {
      const std::lock_guard lock(m_mutex);
      m_stop = true;  // once the blocks waiting are hashed
    }
    m_changed.notify_all();
    m_thread.join();
  }
  QCryptographicHash all(kAlgorithm);
  for (std::size_t p = 0; p < kDigestParts; ++p) {
    all.addData(QByteArrayView(kPartNames[p]));
    all.addData(m_seen[p] ? QByteArrayView(m_hashes->parts[p]->result()) : QByteArrayView("\0", 1));
  }
  return QString::fromLatin1(all.result().toHex());
}

}  // namespace project_file
