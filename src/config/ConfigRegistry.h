#pragma once
// The config records, sorted by kind into a single-record slot or an id-keyed
// table, and the queue of set-ups waiting for all records to be there. The
// registry knows no kind of itself: the game's composition hands them in, so
// config sits below the folders that own the records. Records arrive as JSON
// through Dispatch / DispatchDocument; afterwards they are read-only. Content
// documents look like
//   {"kind": "MonsterConfig", "records": [ {...}, ... ]}
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigData.h"
#include "config/RecordSprites.h"
#include "engine/json/Json.h"
#include "engine/json/Reflect.h"

namespace wg {

class ConfigRegistry {
public:
    using Callback = std::function<void()>;
    // Told of each record of a document just before it is stored, so a caller can
    // tell which file a record (and any error logged while storing it) came from.
    using RecordObserver = std::function<void(std::string_view kindName, const eng::json::Json& record)>;

    // The kinds the registry stores, added once by the game's composition in the
    // order a record's kind is tested; the kind name is T's reflected name.
    // `afterRead` finishes a single record before it is stored.
    template <class T>
    void AddSingleKind(void (*afterRead)(T&) = nullptr);
    template <class T>
    void AddTableKind();

    // A single-record kind: null until its record has arrived.
    template <class T>
    const T* Single() const {
        return StoreOf<SingleStore<T>, T>(true).record.get();
    }
    // A table kind, keyed by the records' id.
    template <class T>
    const ConfigData<T>& Table() const {
        return StoreOf<TableStore<T>, T>(false).table;
    }

    bool AllConfigLoaded() const { return allConfigLoaded_; }

    // Runs `cb` inside this call once loading has finished; until then queues it.
    void AddAllConfigLoadedCb(Callback cb);
    // Called by the loader after the last record: reports missing single kinds,
    // then runs the queued callbacks in order, each once.
    void OnAllConfigLoaded();

    // Stores one record of `kindName`: a single kind replaces its slot, a table
    // kind is added by id. Empty records and unknown kinds are skipped silently;
    // field errors are logged with `sourceName`. (A document of an unknown
    // kind is logged by DispatchDocument.)
    void Dispatch(std::string_view kindName, const eng::json::Json& record, std::string_view sourceName);
    // Dispatches every record of one content document, in order.
    void DispatchDocument(const eng::json::Json& document, std::string_view sourceName,
                          const RecordObserver& beforeEach = {});
    // The same for the text of a content file; text that is not JSON is reported.
    void DispatchDocumentText(std::string_view text, std::string_view sourceName,
                              const RecordObserver& beforeEach = {});

    // Records stored so far: filled single slots plus every table's records.
    std::size_t RecordCount() const;

    // Whether the table kind of that name holds a record under `id`.
    bool HasTableRecord(std::string_view kindName, std::string_view id) const;

    // Names of the single-record kinds whose slot is still empty, in kind order.
    std::vector<std::string_view> MissingSingleKinds() const;
    // Every kind a content document may name, in kind order.
    std::vector<std::string_view> KindNames() const;

    // Every picture a stored record names, kind by kind in kind order, with
    // the kind, the record's id (empty for a single kind) and the field.
    using RecordSpriteVisitor = std::function<void(std::string_view kind, std::string_view id, std::string_view field,
                                                   const std::string& address)>;
    void ForEachRecordSprite(const RecordSpriteVisitor& visit) const;

private:
    struct KindStore {
        virtual ~KindStore() = default;
        virtual void Store(const eng::json::Json& record, eng::json::ReadContext& ctx) = 0;
        virtual std::size_t Count() const = 0;
        virtual bool Has(std::string_view /*id*/) const { return false; }
        virtual void VisitSprites(std::string_view kind, const RecordSpriteVisitor& visit) const = 0;
    };
    template <class T>
    struct SingleStore final : KindStore {
        void (*afterRead)(T&) = nullptr;
        std::unique_ptr<const T> record;
        void Store(const eng::json::Json& json, eng::json::ReadContext& ctx) override {
            T read;
            eng::json::FromJson(json, read, ctx);
            if (afterRead != nullptr) afterRead(read);
            record = std::make_unique<const T>(std::move(read));
        }
        std::size_t Count() const override { return record != nullptr ? 1 : 0; }
        void VisitSprites(std::string_view kind, const RecordSpriteVisitor& visit) const override {
            if (record == nullptr) return;
            VisitRecordSprites(*record, {}, [&](std::string_view field, const std::string& address) {
                visit(kind, {}, field, address);
            });
        }
    };
    template <class T>
    struct TableStore final : KindStore {
        ConfigData<T> table;
        void Store(const eng::json::Json& json, eng::json::ReadContext& ctx) override {
            T read;
            eng::json::FromJson(json, read, ctx);
            const std::string id = read.id;
            table.Add(id, std::move(read));
        }
        std::size_t Count() const override { return table.GetAll().size(); }
        bool Has(std::string_view id) const override { return table.Get(id) != nullptr; }
        void VisitSprites(std::string_view kind, const RecordSpriteVisitor& visit) const override {
            for (const auto& record : table.GetAll()) {
                VisitRecordSprites(*record, {}, [&](std::string_view field, const std::string& address) {
                    visit(kind, record->id, field, address);
                });
            }
        }
    };
    struct Kind {
        std::string_view name;
        bool single;
        std::unique_ptr<KindStore> store;
    };
    // Dense numbers for record types, handed out on first use, so that finding
    // a kind on a hot path is one index instead of a walk over the kinds.
    static std::size_t NextTypeNumber();
    template <class T>
    static std::size_t TypeNumber() {
        static const std::size_t number = NextTypeNumber();
        return number;
    }

    void AddKind(std::string_view name, std::size_t typeNumber, bool single, std::unique_ptr<KindStore> store);
    const Kind* FindKind(std::size_t typeNumber) const;

    // The store of T's kind; T must have been added, as a single kind or a table as asked.
    template <class Store, class T>
    const Store& StoreOf(bool single) const {
        const Kind* kind = FindKind(TypeNumber<T>());
        assert(kind != nullptr && "config kind not added: add it to app/GameConfigKinds.cpp");
        assert((kind == nullptr || kind->single == single) &&
               "config kind read as the other shape: use Single<T> or Table<T> as added");
        if (kind == nullptr || kind->single != single) {
            static const Store empty;  // a release build reads the forgotten kind as empty
            return empty;
        }
        return static_cast<const Store&>(*kind->store);
    }

    std::vector<Kind> kinds_;              // test order
    std::vector<std::size_t> kindByType_;  // type number -> index in kinds_, or kNoKind
    static constexpr std::size_t kNoKind = static_cast<std::size_t>(-1);
    bool allConfigLoaded_ = false;
    std::vector<Callback> allConfigCb_;  // FIFO
};

template <class T>
void ConfigRegistry::AddSingleKind(void (*afterRead)(T&)) {
    auto store = std::make_unique<SingleStore<T>>();
    store->afterRead = afterRead;
    AddKind(T::ReflectName(), TypeNumber<T>(), true, std::move(store));
}

template <class T>
void ConfigRegistry::AddTableKind() {
    AddKind(T::ReflectName(), TypeNumber<T>(), false, std::make_unique<TableStore<T>>());
}

}  // namespace wg
