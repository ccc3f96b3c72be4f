// A tick allocates nothing: in every running situation of both labs' menus, with its items in view and
// composing their frames, the ticks after the first few take no memory from the heap.
#include "LabSituations.h"

#include "bench/BenchItem.h"

#include <QtTest>

#include <cstdlib>
#include <new>

namespace {

// Counted only while a test asks.
bool Counting = false;
long Allocations = 0;

} // namespace

// The sanitizers bring their own allocator, whose bookkeeping this would bypass.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
void* Allocate(std::size_t size) {
    if (Counting) ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

class TickAllocationTest : public QObject {
    Q_OBJECT

private slots:
    void ticksAllocateNothing_data() {
        QTest::addColumn<int>("index");
        const auto& situations = LabSituations();
        for (std::size_t i = 0; i < situations.size(); ++i)
            QTest::addRow("%s", qPrintable(situations[i].Name)) << static_cast<int>(i);
    }
    void ticksAllocateNothing() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizers count allocations their own way");
#endif
        QFETCH(int, index);
        const TLabSituation& situation = LabSituations()[static_cast<std::size_t>(index)];
        TLabDriver d(situation.Lab);
        QVERIFY(d.SetUp(situation));
        d.Ticks(3);
        Allocations = 0;
        Counting = true;
        d.Ticks(4);
        Counting = false;
        QCOMPARE(Allocations, 0L);
    }
};

QTEST_MAIN(TickAllocationTest)
#include "TickAllocationTest.moc"
