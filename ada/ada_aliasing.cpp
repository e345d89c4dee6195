// Variables a program reaches by two names. A var parameter is the variable
// itself in the C++ build; Ada passes a number given to an "in out" parameter
// as a copy given back at the end, and GNAT does so with a small arreglo or
// registro. The difference shows only when the variable is reached by another
// name while the subprogram runs: the subprogram (or one it calls) names it,
// or the same call gives it, or a part of it, to another parameter. Once the
// whole program is read, every call is known: those parameters become
// "aliased in out" (passed by reference), the variables given to them are
// written X'Unrestricted_Access.all (an aliased view of X, which Ada accepts
// also for a part of an arreglo, a cadena or a registro, and for two names of
// one variable in one call), and a value parameter of an arreglo or registro
// that could change under the subprogram is copied when the body starts, as
// C++ copies it. Programs where nothing can show keep their text.

#include <algorithm>
#include <set>

#include "ada/ada_backend.h"

namespace ada {

namespace {

// Markers stand in the text for a choice made at the end: \x01, the number of
// the deferred text, \x01. The generated text never holds the byte 1 itself
// (literals spell control characters out).
constexpr char kMarker = '\x01';

using Objects = std::set<const VariableSymbol*>;

// The selectors of a part, one per index group or field: "[1,?]", ".campo".
std::vector<std::string> selectors(const std::string& part) {
    std::vector<std::string> result;
    for (size_t i = 0; i < part.size();) {
        size_t end = part[i] == '[' ? part.find(']', i) + 1 : part.find_first_of("[.", i + 1);
        if (end == std::string::npos || end == 0) end = part.size();
        result.push_back(part.substr(i, end - i));
        i = end;
    }
    return result;
}

// Whether two index groups may choose one element: every pair of indexes
// equal, or one of them not a number written in the program.
bool mayBeSameIndexes(const std::string& a, const std::string& b) {
    size_t i = 1, j = 1;
    while (i < a.size() && j < b.size()) {
        size_t ei = a.find_first_of(",]", i), ej = b.find_first_of(",]", j);
        std::string x = a.substr(i, ei - i), y = b.substr(j, ej - j);
        if (x != "?" && y != "?" && x != y) return false;
        i = ei + 1;
        j = ej + 1;
    }
    return true;
}

// Two parts of one variable that may share storage: one holds the other, or
// they may be the same.
bool partsOverlap(const std::string& a, const std::string& b) {
    std::vector<std::string> x = selectors(a), y = selectors(b);
    for (size_t k = 0; k < x.size() && k < y.size(); ++k) {
        if (x[k] == y[k]) continue;
        if (x[k][0] == '[' && y[k][0] == '[' && mayBeSameIndexes(x[k], y[k])) continue;
        return false;
    }
    return true;
}

bool isPassedAlike(const TypeDescriptor& type) {
    // A cadena parameter is an unconstrained String, which GNAT always passes
    // by reference.
    return type.kind != TY_CADENA;
}

}  // namespace

std::string AdaBackend::deferredText(const std::string& fallback) {
    deferred_.push_back(fallback);
    return kMarker + std::to_string(deferred_.size() - 1) + kMarker;
}

std::string AdaBackend::resolvedText(const std::string& text) const {
    if (text.find(kMarker) == std::string::npos) return text;
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t start = text.find(kMarker, i);
        if (start == std::string::npos) {
            result.append(text, i, std::string::npos);
            break;
        }
        result.append(text, i, start - i);
        size_t end = text.find(kMarker, start + 1);
        result += deferred_[std::stoul(text.substr(start + 1, end - start - 1))];
        i = end + 1;
    }
    return result;
}

// A call of a user subprogram is complete: its arguments, in order, with the
// markers appendArgument left after the var ones.
void AdaBackend::noteCallArguments(const SubprogramSymbol& sub, const CallArguments& args) {
    CallUse call{&sub, sub_.symbol, {}};
    size_t count = std::min(args.results.size(), sub.params.size());
    size_t first = pendingSuffixes_.size() - count;
    for (size_t i = 0; i < count; ++i) {
        const ExprResult& arg = args.results[i];
        ArgumentUse use;
        if (arg.isVariable) {
            use.root = arg.variable;
            use.part = arg.part;
        }
        use.suffix = pendingSuffixes_[first + i];
        call.args.push_back(std::move(use));
    }
    pendingSuffixes_.resize(first);
    calls_.push_back(std::move(call));
}

// Decides every marker: which var parameters are passed by reference (and so
// which arguments are written as aliased views) and which value parameters are
// copied.
void AdaBackend::planAliasing() {
    if (calls_.empty()) return;
    using Formal = std::pair<const SubprogramSymbol*, size_t>;
    // The variables each var parameter may stand for, through the calls of
    // its subprogram (and theirs): a var parameter given on is the variable
    // its own caller gave.
    std::map<Formal, Objects> mayBind;
    auto objects = [&](const ArgumentUse& arg) {
        Objects result{arg.root};
        const VariableSymbol* root = arg.root;
        if (root->isVarParameter()) {
            const Objects& bound = mayBind[{root->subprogram, static_cast<size_t>(root->parameter)}];
            result.insert(bound.begin(), bound.end());
        }
        return result;
    };
    // A caller is read after its callees, so the calls are taken from the last
    // one back: what a caller's parameter stands for is known before its calls
    // give it on, and one round settles all but recursive calls.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto call_ = calls_.rbegin(); call_ != calls_.rend(); ++call_) {
            const CallUse& call = *call_;
            for (size_t i = 0; i < call.args.size(); ++i) {
                if (call.args[i].root == nullptr || !call.callee->params[i].byReference) continue;
                Objects reached = objects(call.args[i]);
                Objects& bound = mayBind[{call.callee, i}];
                size_t before = bound.size();
                bound.insert(reached.begin(), reached.end());
                changed |= bound.size() != before;
            }
        }
    }

    // A var parameter given on needs no more than its own calls decide: the
    // aliased view of any variable is legal, and what it may stand for is in
    // mayBind.
    std::set<Formal> byReference, copied;
    // Two arguments that may stand for one variable share storage unless they
    // are two parts of one variable that cannot overlap.
    auto overlap = [&](const ArgumentUse& a, const ArgumentUse& b) {
        return a.root != b.root || partsOverlap(a.part, b.part);
    };
    for (const CallUse& call : calls_) {
        const SubprogramSymbol& callee = *call.callee;
        const size_t count = call.args.size();
        // What each argument may stand for, and the arguments that may stand for
        // each variable: the other arguments an argument may share storage with
        // are among those of its variables, never all of the call's.
        // Those of value arreglos and registros apart: they are copied, the
        // others make a var parameter shared.
        auto isCopyable = [&](size_t j) {
            const ParamEntry& other = callee.params[j];
            TypeDescriptor otherType = resolved(other.type);
            return !other.byReference && (otherType.kind == TY_ARREGLO || otherType.kind == TY_REGISTRO);
        };
        std::vector<Objects> reached(count);
        std::map<const VariableSymbol*, std::vector<size_t>> sharing, copying;
        for (size_t i = 0; i < count; ++i) {
            if (call.args[i].root == nullptr) continue;
            reached[i] = objects(call.args[i]);
            auto& reaching = isCopyable(i) ? copying : sharing;
            for (const VariableSymbol* var : reached[i]) reaching[var].push_back(i);
        }
        auto calleeReaches = [&](const Objects& vars, bool (SubprogramSymbol::*test)(const VariableSymbol*) const) {
            for (const VariableSymbol* var : vars)
                if ((callee.*test)(var)) return true;
            return false;
        };
        std::vector<size_t> seen(count, SIZE_MAX);
        for (size_t i = 0; i < count; ++i) {
            const ArgumentUse& arg = call.args[i];
            const ParamEntry& param = callee.params[i];
            if (arg.root == nullptr) continue;
            TypeDescriptor type = resolved(param.type);
            if (!param.byReference) {
                // A value arreglo or registro the subprogram changes by its name.
                if ((type.kind == TY_ARREGLO || type.kind == TY_REGISTRO) &&
                    calleeReaches(reached[i], &SubprogramSymbol::writesProgramVariable))
                    copied.insert({&callee, i});
                continue;
            }
            // Only a parameter passed alike can be shared; once it is, only the
            // value arreglos and registros that overlap it are still to be found.
            const Formal formal{&callee, i};
            auto shared = [&] { return !isPassedAlike(type) || byReference.count(formal) != 0; };
            auto share = [&] {
                if (isPassedAlike(type)) byReference.insert(formal);
            };
            if (!shared() && calleeReaches(reached[i], &SubprogramSymbol::namesProgramVariable)) share();
            // Another var parameter of the same storage, or a value read from
            // it (GNAT accepts a number read beside a var parameter of the
            // same variable only through an aliased view).
            for (const VariableSymbol* var : reached[i]) {
                if (shared()) break;
                for (size_t j : sharing[var]) {
                    if (j == i || seen[j] == i) continue;
                    seen[j] = i;
                    if (overlap(arg, call.args[j])) {
                        share();
                        break;
                    }
                }
            }
            for (const VariableSymbol* var : reached[i])
                for (size_t j : copying[var]) {
                    if (seen[j] == i || copied.count({&callee, j})) continue;
                    seen[j] = i;
                    if (overlap(arg, call.args[j])) copied.insert({&callee, j});
                }
        }
    }

    for (const CallUse& call : calls_)
        for (size_t i = 0; i < call.args.size(); ++i)
            if (call.args[i].suffix >= 0 && byReference.count({call.callee, i}))
                deferred_[call.args[i].suffix] = "'Unrestricted_Access.all";
    for (const auto& [sub, markers] : parameterMarkers_)
        for (size_t i = 0; i < markers.size(); ++i) {
            const ParameterMarkers& m = markers[i];
            if (m.aliased >= 0 && byReference.count({sub, i})) deferred_[m.aliased] = "aliased ";
            if (m.copyName >= 0 && copied.count({sub, i})) {
                deferred_[m.copyName] = "Xemo_Param_";
                deferred_[m.copyLine] = m.copyText;
            }
        }
}

}  // namespace ada
