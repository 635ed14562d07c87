// The stock conditions.
#include "engine/ai/Brain.h"
#include "engine/core/Comparison.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

// A flag is not a number here, so it can be compared for equality but has no order.
std::optional<float> NumberIn(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    if (const float* number = std::get_if<float>(&value)) return *number;
    return std::nullopt;
}

// Compares with a fresh value of the same type: 0, an empty text, false and an empty list all
// count as not set.
bool IsSet(const Value& value) {
    return std::visit([]<class T>(const T& held) { return held != T(); }, value);
}

/// "<Flag>", "not <Target>" or "<Health> <= 0".
class If : public Condition {
    void Read(const FieldList&, const Data& data, const ReadContext& context) override {
        comparison = Comparison::Parse(data);
        left = Variables::BoundBy(Data(Data::Kind::Text, comparison.left, data.location));
        if (!left) data.Fail("a test begins with a variable, as in <Health> <= 0");
        if (comparison.right.empty()) return;
        if (comparison.IsOrdering() && !NumberIn(*left)) data.Fail("only numbers have an order");

        const Data other(Data::Kind::Text, comparison.right, data.location);
        const Value* variable = Variables::BoundBy(other);
        // The starting value decides which type may be read. Beside a number, another number
        // variable keeps its own type, so an int can be tested against a float. A constant is read
        // as a float, so an int Health can be tested against 0.5. Anything else must have the type
        // on the left.
        right.emplace(!NumberIn(*left) ? *left : variable && NumberIn(*variable) ? *variable : Value(0.f));
        right->Read(other, context);
    }

    bool Holds() override {
        // For "not <Target>" with nothing in Target, false differs from true, so it holds.
        if (!right) return IsSet(*left) != comparison.negated;
        const std::optional<float> number = NumberIn(*left);
        // Other types have no order, so equal values are passed on as 0 against 0 and different
        // ones as 0 against 1.
        return number ? comparison.Holds(*number, *NumberIn(right->Get()))
                      : comparison.Holds(0, *left == right->Get() ? 0 : 1);
    }

    Comparison comparison;
    const Value* left = nullptr;
    std::optional<Operand> right;
};

class Chance : public Condition {
public:
    static void Describe(Fields<Chance>& fields) { fields.Require("of", &Chance::probability); }
    bool IsMomentary() const override { return true; }

private:
    // The first test makes 1 certain whatever is drawn. Otherwise each call draws anew, which is
    // why the condition is momentary.
    bool Holds() override { return probability >= 1 || Random.Value() < probability; }

    Var<float> probability;
};

class HasEvent : public Condition {
public:
    static void Describe(Fields<HasEvent>& fields) { fields.Require("event", &HasEvent::event); }
    bool IsMomentary() const override { return true; }

private:
    bool Holds() override { return Host().HasEvent(event); }

    std::string event;
};

}  // namespace

QM_TASK(If);
QM_TASK(Chance);
QM_TASK(HasEvent);

}  // namespace qm
