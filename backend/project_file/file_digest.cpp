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
constexpr qsizetype kHashBytes = 32;

// The names the parts are combined under, in the order of DigestPart.
constexpr const char* kPartNames[kDigestParts] = {"lastUiCfg", "nodeCaches", "results"};

// Who hashes a block: the text's producer, or the hashing thread.
constexpr int kProducer = 0;
constexpr int kHashingThread = 1;

}  // namespace

// Every hash object is made on the producer's thread: the hashing thread
// allocates nothing.
struct FileDigest::Hashes {
  std::array<std::unique_ptr<QCryptographicHash>, kDigestParts> parts;
  std::array<std::unique_ptr<QCryptographicHash>, 2> blocks;  // by hasher
  bool noThread = false;  // none could be started: every block is hashed by the producer
  Hashes() {
    for (auto& h : parts) h = std::make_unique<QCryptographicHash>(kAlgorithm);
    for (auto& h : blocks) h = std::make_unique<QCryptographicHash>(kAlgorithm);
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
    m_count = 0;  // not hashed: the digest is not asked for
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

int FileDigest::takeSlot() {
  std::unique_lock lock(m_mutex);
  while (m_free.empty()) {
    if (!hashOne(lock, kProducer)) m_changed.wait(lock);
  }
  const int slot = m_free.back();
  m_free.pop_back();
  return slot;
}

void FileDigest::add(const char* data, qsizetype size) {
  while (size > 0) {
    if (!m_room) m_room = std::make_unique<Room>();
    if (m_filling.slot < 0) m_filling.slot = takeSlot();
    const qsizetype n = std::min(size, kBlockBytes - m_filling.size);
    std::memcpy(m_room->slot(m_filling.slot) + m_filling.size, data, static_cast<std::size_t>(n));
    m_filling.size += n;
    data += n;
    size -= n;
    if (m_filling.size == kBlockBytes) send();
  }
}

// The block filled so far goes to the queue: hashed here while the text is
// small (no thread started yet and the block not full), else by the hashing
// thread, started with the first full block, or by whoever is free first.
void FileDigest::send() {
  Block block = m_filling;
  m_filling = Block();
  m_filling.part = block.part;
  if (block.size == 0 && !block.restart) return;
  std::unique_lock lock(m_mutex);
  while (m_count == kQueue) {
    if (!hashOne(lock, kProducer)) m_changed.wait(lock);
  }
  m_queue[static_cast<std::size_t>((m_head + m_count) % kQueue)] = block;
  ++m_count;
  if (!m_thread.joinable() && !m_hashes->noThread && block.size == kBlockBytes) {
    try {
      m_thread = velmora_app::Thread([this] { work(); });
    } catch (const std::system_error&) {
      m_hashes->noThread = true;
    }
  }
  if (!m_thread.joinable()) {
    while (hashOne(lock, kProducer)) {
    }
    return;
  }
  lock.unlock();
  m_changed.notify_all();
}

bool FileDigest::hashOne(std::unique_lock<std::mutex>& lock, int hasher) {
  int at = -1;
  for (int i = 0; i < m_count && at < 0; ++i) {
    const int index = (m_head + i) % kQueue;
    if (m_queue[static_cast<std::size_t>(index)].state == Block::State::Waiting) at = index;
  }
  if (at < 0) return false;
  Block& block = m_queue[static_cast<std::size_t>(at)];  // stays in the queue until it is hashed
  block.state = Block::State::Hashing;
  const int slot = block.slot;
  const qsizetype size = block.size;
  lock.unlock();
  QCryptographicHash& h = *m_hashes->blocks[static_cast<std::size_t>(hasher)];
  h.reset();
  if (slot >= 0) h.addData(QByteArrayView(m_room->slot(slot), size));
  std::array<char, kHashBytes> hash{};
  std::copy_n(h.resultView().data(), kHashBytes, hash.begin());
  lock.lock();
  block.hash = hash;
  block.state = Block::State::Hashed;
  if (slot >= 0) m_free.push_back(slot);
  takeHashed();
  m_changed.notify_all();
  return true;
}

void FileDigest::takeHashed() {
  while (m_count > 0 && m_queue[static_cast<std::size_t>(m_head)].state == Block::State::Hashed) {
    Block& block = m_queue[static_cast<std::size_t>(m_head)];
    QCryptographicHash& part = *m_hashes->parts[static_cast<std::size_t>(block.part)];
    if (block.restart) part.reset();
    if (block.size > 0) part.addData(QByteArrayView(block.hash.data(), kHashBytes));
    block = Block();
    m_head = (m_head + 1) % kQueue;
    --m_count;
  }
}

void FileDigest::work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    if (hashOne(lock, kHashingThread)) continue;
    if (m_stop) return;
    m_changed.wait(lock);
  }
}

QString FileDigest::text() {
  if (m_inPart) send();
  m_inPart = false;
  {
    std::unique_lock lock(m_mutex);
    while (hashOne(lock, kProducer)) {
    }
    m_changed.wait(lock, [this] { return m_count == 0; });  // the hashing thread's last block
    m_stop = true;
  }
  m_changed.notify_all();
  if (m_thread.joinable()) m_thread.join();
  QCryptographicHash all(kAlgorithm);
  for (std::size_t p = 0; p < kDigestParts; ++p) {
    all.addData(QByteArrayView(kPartNames[p]));
    all.addData(m_seen[p] ? m_hashes->parts[p]->resultView() : QByteArrayView("\0", 1));
  }
  return QString::fromLatin1(all.result().toHex());
}

}  // namespace project_file
