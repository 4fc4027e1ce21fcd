// Turns the transport-management contract tables (tms_soap/tables/*.txt) into C++: the enumerations,
// the class pair of every record and wrapper with its descriptor table, the port types with their
// proxies and the registration table of each unit.
//
//   tms_soap_gen [--root NS] [--dir DIR] [--types NAME] OUTPUT_DIR TABLE...
//
// --root is the C++ namespace of the generated code (tms), --dir the folder under the include root that
// the generated files are included from (tms_soap) and --types the name of the types file (TmsTypes).
//
// Table syntax, one declaration a line ('#' starts a comment):
//   namespace <.NET namespace> [uri=<URI>]  the namespace of what follows: a WCF data contract's, or the
//                                         URI given
//   port <Name> <id> [unit=<U>] [service=<URI>] [action=<suffix>|action=none] [infos=none] [types=all]
//                                         a port type in the WCF service namespace or the URI given, its
//                                         SOAPAction the namespace and the suffix (<Name>/%operationName%),
//                                         with operation and parameter infos unless infos=none, and
//                                         every record of the tables with types=all
//   record <Name> [table-order]           a record; its members follow, indented: <Member> <type>
//   <occurrence> enum <Name> = <value> <value> ...     an enumeration, values as they travel result <Name>
//   <type>                  a result wrapper and the type of its Objeto paging <Name> list:<type> a paging
//   wrapper and the type of its Itens port <Name> <interface id>            a port type; its operations
//   follow op <Name> <result wrapper>            an operation; its parameters follow, indented: <name> <type>
//   [nillable]
// A type is string, int, short, unsignedByte, long, boolean, double, decimal, dateTime, anyType, StreamBody,
// <namespace>:<Name> or list:<type>. Occurrence: opt, opt-nil, req, req-nil. Members are in wire order, which
// is the ordinal order of their names unless the record says table-order.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void die(const std::string& where, const std::string& what) {
    std::cerr << "tms_soap_gen: " << where << ": " << what << "\n";
    std::exit(1);
}

struct Member {
    std::string name, type;
    int flags = 0; // 1 optional, 4 nillable
};
struct Record {
    std::string ns, name;
    std::vector<Member> members;
    bool wrapper = false;
    std::string where;
};
struct Enum {
    std::string ns, name;
    std::vector<std::string> values;
};
struct Param {
    std::string name, type;
    bool nillable = false;
};
struct Op {
    std::string name, result;
    std::vector<Param> params;
};
struct Port {
    std::string name, iid, unit;
    std::vector<Op> ops;
    std::string service;   // "" for the WCF service namespace
    std::string action;    // appended to the service namespace
    bool noAction = false; // no default SOAPAction registered
    bool infos = true;     // operation and parameter infos registered
    bool allTypes = false; // every record of the tables registered, reached or not
};

// Options of the run.
std::string root = "tms", includeDir = "tms_soap", typesName = "TmsTypes";
std::map<std::string, std::string> nsUris; // .NET-style namespace name to a literal URI

std::map<std::string, Record> records; // by "ns:Name"
std::vector<std::string> recordOrder;
std::map<std::string, Enum> enums;
std::vector<std::string> enumOrder;
std::vector<Port> ports;

const std::set<std::string> kScalars = {"string",   "int",     "short",     "unsignedByte",
                                        "long",     "boolean", "double",    "decimal",
                                        "dateTime", "anyType", "StreamBody"};
const char* const kVoz = "VOZ.WebService";

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string unitOf(const std::string& port) {
    return "WS" + port.substr(1);
}

void addWrapper(const std::string& where, const std::string& kind, const std::string& name,
                const std::string& type) {
    Record r{kVoz, name, {}, true, where};
    if (kind == "result") {
        const bool plain = type == "int" || type == "boolean" || enums.count(type);
        r.members = {{"CodigoMensagem", "int", 1},
                     {"DataRetorno", "string", 5},
                     {"Mensagem", "string", 5},
                     {"Objeto", type, plain ? 1 : 5},
                     {"Status", "boolean", 1}};
    } else {
        if (type.rfind("list:", 0) != 0)
            die(where, "a paging wrapper pages a list");
        r.members = {{"Itens", type, 5}, {"NumeroTotalDeRegistro", "int", 1}};
    }
    const std::string key = std::string(kVoz) + ":" + name;
    if (records.count(key))
        die(where, "wrapper declared twice: " + name);
    records[key] = r;
    recordOrder.push_back(key);
}

void readTable(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        die(path, "cannot be read");
    std::string ns, line;
    Record* rec = nullptr;
    bool tableOrder = false;
    Port* port = nullptr;
    Op* op = nullptr;
    // Enumerations of a result's Objeto may be declared in a later table: wrappers are resolved last.
    int n = 0;
    auto closeRecord = [&](const std::string& where) {
        if (rec && !tableOrder)
            for (size_t i = 1; i < rec->members.size(); ++i)
                if (!(rec->members[i - 1].name < rec->members[i].name))
                    die(where, rec->name + ": members out of ordinal order at " + rec->members[i].name);
        rec = nullptr;
    };
    while (std::getline(in, line)) {
        ++n;
        const std::string where = path + ":" + std::to_string(n);
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto w = split(line);
        if (w.empty())
            continue;
        const bool indented = line[0] == ' ';
        if (indented) {
            if (rec) {
                if (w.size() != 3)
                    die(where, "a member is <name> <type> <occurrence>");
                const std::map<std::string, int> occ = {
                    {"opt", 1}, {"opt-nil", 5}, {"req", 0}, {"req-nil", 4}};
                if (!occ.count(w[2]))
                    die(where, "unknown occurrence " + w[2]);
                rec->members.push_back({w[0], w[1], occ.at(w[2])});
            } else if (op) {
                if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "nillable"))
                    die(where, "a parameter is <name> <type> [nillable]");
                op->params.push_back({w[0], w[1], w.size() == 3});
            } else
                die(where, "indented line outside a record or an operation");
            continue;
        }
        closeRecord(where);
        if (w[0] != "op")
            op = nullptr;
        if (w[0] == "namespace" && (w.size() == 2 || (w.size() == 3 && w[2].rfind("uri=", 0) == 0))) {
            ns = w[1];
            if (w.size() == 3)
                nsUris[ns] = w[2].substr(4);
            port = nullptr;
        } else if (w[0] == "record" && (w.size() == 2 || (w.size() == 3 && w[2] == "table-order"))) {
            if (ns.empty())
                die(where, "record outside a namespace");
            const std::string key = ns + ":" + w[1];
            if (records.count(key))
                die(where, "record declared twice: " + key);
            records[key] = {ns, w[1], {}, false, where};
            recordOrder.push_back(key);
            rec = &records[key];
            tableOrder = w.size() == 3;
        } else if (w[0] == "enum" && w.size() >= 4 && w[2] == "=") {
            const std::string key = ns + ":" + w[1];
            if (enums.count(key))
                die(where, "enumeration declared twice: " + key);
            enums[key] = {ns, w[1], std::vector<std::string>(w.begin() + 3, w.end())};
            enumOrder.push_back(key);
        } else if ((w[0] == "result" || w[0] == "paging") && w.size() == 3) {
            if (ns != kVoz)
                die(where, "wrappers lie in VOZ.WebService");
            addWrapper(where, w[0], w[1], w[2]);
        } else if (w[0] == "port" && w.size() >= 3) {
            ports.push_back({w[1], w[2], unitOf(w[1]), {}, "", "", false, true, false});
            port = &ports.back();
            port->action = w[1] + "/%operationName%";
            for (size_t i = 3; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                const std::string key = w[i].substr(0, eq),
                                  value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
                if (key == "unit" && !value.empty())
                    port->unit = value;
                else if (key == "service" && !value.empty())
                    port->service = value;
                else if (key == "action" && value == "none")
                    port->noAction = true;
                else if (key == "action" && !value.empty())
                    port->action = value;
                else if (key == "infos" && value == "none")
                    port->infos = false;
                else if (key == "types" && value == "all")
                    port->allTypes = true;
                else
                    die(where, "unknown port option " + w[i]);
            }
        } else if (w[0] == "op" && w.size() == 3 && port) {
            port->ops.push_back({w[1], w[2], {}});
            op = &port->ops.back();
        } else
            die(where, "cannot read: " + line);
    }
    closeRecord(path);
}

// ---- names ------------------------------------------------------------------------------------------

// The C++ namespace of a contract namespace, under tms.
std::string cppNs(const std::string& ns) {
    std::string s = ns;
    for (const std::string prefix : {"Dominio.ObjetosDeValor.", "Dominio."})
        if (s.rfind(prefix, 0) == 0) {
            s = s.substr(prefix.size());
            break;
        }
    if (ns == "Dominio.ObjetosDeValor")
        s = "ObjetosDeValor";
    std::replace(s.begin(), s.end(), '.', '_');
    return s;
}

std::string nsOf(const std::string& key) {
    return key.substr(0, key.find(':'));
}
std::string nameOf(const std::string& key) {
    return key.substr(key.find(':') + 1);
}
std::string qual(const std::string& key, const std::string& suffix = "") {
    return "::" + root + "::" + cppNs(nsOf(key)) + "::" + nameOf(key) + suffix;
}

const std::set<std::string> kKeywords = {
    "alignas",   "alignof", "and",     "asm",      "auto",     "bool",    "break",     "case",
    "catch",     "char",    "class",   "const",    "continue", "default", "delete",    "do",
    "double",    "else",    "enum",    "explicit", "export",   "extern",  "false",     "float",
    "for",       "friend",  "goto",    "if",       "inline",   "int",     "long",      "mutable",
    "namespace", "new",     "not",     "operator", "or",       "private", "protected", "public",
    "register",  "return",  "short",   "signed",   "sizeof",   "static",  "struct",    "switch",
    "template",  "this",    "throw",   "true",     "try",      "typedef", "typename",  "union",
    "unsigned",  "using",   "virtual", "void",     "volatile", "while",   "xor"};

std::string ident(const std::string& s) {
    return kKeywords.count(s) ? s + "_" : s;
}

// An ASCII identifier for a UTF-8 value name: accented Latin letters lose their accent.
std::string asciiIdent(const std::string& v, const std::string& where) {
    static const std::map<std::string, std::string> fold = {
        {"ç", "c"}, {"Ç", "C"}, {"ã", "a"}, {"á", "a"}, {"à", "a"}, {"â", "a"}, {"é", "e"},
        {"ê", "e"}, {"í", "i"}, {"ó", "o"}, {"õ", "o"}, {"ô", "o"}, {"ú", "u"}, {"Ã", "A"},
        {"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Õ", "O"}};
    std::string out;
    for (size_t i = 0; i < v.size();) {
        const unsigned char c = v[i];
        if (c < 0x80) {
            if (!(std::isalnum(c) || c == '_'))
                die(where, "value " + v + " holds a character no identifier may");
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        bool done = false;
        for (const auto& [from, to] : fold)
            if (v.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                done = true;
                break;
            }
        if (!done)
            die(where, "value " + v + " holds a letter without an ASCII form");
    }
    if (std::isdigit(static_cast<unsigned char>(out[0])))
        out = "v" + out;
    return ident(out);
}

// ---- types ------------------------------------------------------------------------------------------

enum class Kind { Scalar, Record, Enum, List };

Kind kindOf(const std::string& t, const std::string& where) {
    if (t.rfind("list:", 0) == 0)
        return Kind::List;
    if (kScalars.count(t))
        return Kind::Scalar;
    if (records.count(t))
        return Kind::Record;
    if (enums.count(t))
        return Kind::Enum;
    die(where, "unknown type " + t);
}

std::string elementOf(const std::string& list) {
    return list.substr(5);
}

// The XML name and contract namespace (empty: the arrays namespace) of a list type.
std::string listXmlName(const std::string& list) {
    const std::string e = elementOf(list);
    return "ArrayOf" + (kScalars.count(e) ? e : nameOf(e));
}

std::string itemName(const std::string& list) {
    const std::string e = elementOf(list);
    return kScalars.count(e) ? e : nameOf(e);
}

// The field's C++ type.
std::string cppType(const std::string& t, const std::string& where) {
    static const std::map<std::string, std::string> scalar = {
        {"string", "std::string"},
        {"int", "int32_t"},
        {"short", "int16_t"},
        {"unsignedByte", "uint8_t"},
        {"long", "int64_t"},
        {"boolean", "bool"},
        {"double", "double"},
        {"decimal", "std::unique_ptr<::soap::TXSDecimal>"},
        {"dateTime", "std::unique_ptr<::soap::TXSDateTime>"},
        {"anyType", "::rtl::Variant"},
        {"StreamBody", "::soap::TByteDynArray"}};
    switch (kindOf(t, where)) {
    case Kind::Scalar:
        return scalar.at(t);
    case Kind::Record:
        return "std::unique_ptr<" + qual(t, "2") + ">";
    case Kind::Enum:
        return qual(t);
    case Kind::List: {
        const std::string e = elementOf(t);
        if (e == "string" || e == "int" || e == "anyType")
            return "std::vector<" + scalar.at(e) + ">";
        if (kindOf(e, where) == Kind::Record || kindOf(e, where) == Kind::Enum)
            return "::" + root + "::" + cppNs(nsOf(e)) + "::ArrayOf" + nameOf(e);
        die(where, "no list of " + e);
    }
    }
    return "";
}

// A number or Boolean: held and passed by value.
bool isPlain(const std::string& t) {
    return t == "int" || t == "short" || t == "unsignedByte" || t == "long" || t == "boolean" ||
           t == "double";
}

bool ownsObject(const std::string& t, const std::string& where) {
    const Kind k = kindOf(t, where);
    return k == Kind::Record || t == "decimal" || t == "dateTime" ||
           (k == Kind::List && kindOf(elementOf(t), where) == Kind::Record);
}

// The soap::TValueType of a type, as C++ initialiser.
std::string valueType(const std::string& t, const std::string& where) {
    static const std::map<std::string, std::string> kinds = {
        {"string", "String"},     {"int", "Int"},
        {"short", "Short"},       {"unsignedByte", "UnsignedByte"},
        {"long", "Long"},         {"boolean", "Boolean"},
        {"double", "Double"},     {"decimal", "Decimal"},
        {"dateTime", "DateTime"}, {"anyType", "AnyType"}};
    switch (kindOf(t, where)) {
    case Kind::Scalar:
        if (t == "StreamBody")
            return "{::soap::TXSKind::Bytes, nullptr, nullptr, &::soap::ListInfoOf<::soap::TByteDynArray>}";
        return "{::soap::TXSKind::" + kinds.at(t) + ", nullptr, nullptr, nullptr}";
    case Kind::Record:
        return "{::soap::TXSKind::Object, &" + qual(t, "2") + "::ClassInfo, nullptr, nullptr}";
    case Kind::Enum:
        return "{::soap::TXSKind::Enum, nullptr, &::soap::EnumInfoOf<" + qual(t) + ">, nullptr}";
    case Kind::List:
        return "{::soap::TXSKind::List, nullptr, nullptr, &::soap::ListInfoOf<" + cppType(t, where) + ">}";
    }
    return "";
}

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

// The namespace role and .NET name of a registered type, as a TNs initialiser.
std::string nsInit(const std::string& ns) {
    if (nsUris.count(ns))
        return "{::tms::TNsRole::Literal, " + quote(nsUris.at(ns)) + "}";
    return "{::tms::TNsRole::DataContract, " + quote(ns) + "}";
}
std::string listNsInit(const std::string& list) {
    const std::string e = elementOf(list);
    if (kScalars.count(e))
        return "{::tms::TNsRole::Arrays, \"\"}";
    return nsInit(nsOf(e));
}

// ---- reach ------------------------------------------------------------------------------------------

struct Reach {
    std::vector<std::string> records, enums, lists; // in the order first reached
    std::set<std::string> seen;
};

void reachType(Reach& r, const std::string& t, const std::string& where) {
    if (!r.seen.insert(t).second)
        return;
    switch (kindOf(t, where)) {
    case Kind::Scalar:
        if (t == "StreamBody")
            r.lists.push_back(t);
        break;
    case Kind::Enum:
        r.enums.push_back(t);
        break;
    case Kind::List:
        r.lists.push_back(t);
        reachType(r, elementOf(t), where);
        break;
    case Kind::Record:
        r.records.push_back(t);
        for (const Member& m : records.at(t).members)
            reachType(r, m.type, records.at(t).where);
        break;
    }
}

// ---- output -----------------------------------------------------------------------------------------

const char* const kBanner = "// Generated by tools/tms_soap_gen from contract tables; do not edit.\n";

void writeFile(const std::string& path, const std::string& text) {
    std::ifstream old(path);
    std::stringstream have;
    have << old.rdbuf();
    if (old && have.str() == text)
        return;
    std::ofstream out(path);
    out << text;
    if (!out)
        die(path, "cannot be written");
}

std::string memberFieldType(const Member& m, const Record& r) {
    return cppType(m.type, r.where);
}

// Getter return type and expression.
void getter(std::ostream& o, const Member& m, const Record& r) {
    const std::string t = memberFieldType(m, r);
    const Kind k = kindOf(m.type, r.where);
    const std::string id = ident(m.name);
    if (k == Kind::Record || m.type == "decimal" || m.type == "dateTime") {
        const std::string pointee = t.substr(16, t.size() - 17); // std::unique_ptr<...>
        o << "    const " << pointee << "* " << id << "() const { return F" << m.name << ".get(); }\n";
    } else if (k == Kind::Enum || isPlain(m.type))
        o << "    " << t << " " << id << "() const { return F" << m.name << "; }\n";
    else
        o << "    const " << t << "& " << id << "() const { return F" << m.name << "; }\n";
}

bool exchanges(const Member& m, const Record& r) {
    return ownsObject(m.type, r.where);
}

void declareClass(std::ostream& o, const std::string& key) {
    const Record& r = records.at(key);
    const std::string cls = r.name + "2";
    o << "class " << cls << " : public ::soap::TRemotable {\npublic:\n";
    o << "    ~" << cls << "() override;\n";
    o << "    static const ::soap::TTypeInfo& ClassInfo();\n";
    o << "    std::string ClassName() const override { return " << quote(cls) << "; }\n";
    for (const Member& m : r.members) {
        const std::string t = memberFieldType(m, r);
        getter(o, m, r);
        if (exchanges(m, r))
            o << "    " << t << " Set" << m.name << "(" << t << " v);\n";
        else if (m.flags & 1)
            o << "    void Set" << m.name << "(" << t << " v) { ::soap::Assign(F" << m.name << ", F" << m.name
              << "_Specified, std::move(v)); }\n";
        else
            o << "    void Set" << m.name << "(" << t << " v) { F" << m.name << " = std::move(v); }\n";
        if (m.flags & 1)
            o << "    bool " << m.name << "_Specified() const { return F" << m.name << "_Specified; }\n";
    }
    o << "\nprivate:\n";
    for (const Member& m : r.members) {
        const std::string t = memberFieldType(m, r);
        // Class-type fields need no initialiser (and each would cost the compiler a constructor).
        const Kind k = kindOf(m.type, r.where);
        const bool plain = k == Kind::Enum || isPlain(m.type);
        o << "    " << t << " F" << m.name << (plain ? "{};\n" : ";\n");
        if (m.flags & 1)
            o << "    bool F" << m.name << "_Specified = false;\n";
    }
    o << "};\n";
    o << "class " << r.name << " final : public " << cls << " {\npublic:\n"
      << "    static const ::soap::TTypeInfo& ClassInfo();\n"
      << "    std::string ClassName() const override { return " << quote(r.name) << "; }\n};\n\n";
}

void defineSetters(std::ostream& o, const std::string& key) {
    const Record& r = records.at(key);
    for (const Member& m : r.members)
        if (exchanges(m, r)) {
            const std::string t = memberFieldType(m, r);
            const std::string cls = r.name + "2";
            if (m.flags & 1)
                o << t << " " << cls << "::Set" << m.name << "(" << t
                  << " v) {\n    return ::soap::Exchange(F" << m.name << ", F" << m.name
                  << "_Specified, std::move(v));\n}\n";
            else
                o << t << " " << cls << "::Set" << m.name << "(" << t << " v) {\n    " << t
                  << " old = std::move(F" << m.name << ");\n    F" << m.name
                  << " = std::move(v);\n    return old;\n}\n";
        }
}

// Groups keys by C++ namespace, keeping their order within each.
std::map<std::string, std::vector<std::string>> byNamespace(const std::vector<std::string>& keys) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& k : keys)
        out[cppNs(nsOf(k))].push_back(k);
    return out;
}

std::string typesHeader() {
    std::ostringstream o;
    o << "#pragma once\n" << kBanner << "// The records, wrappers and enumerations of the contract.\n";
    o << "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n"
         "#include \"tms_soap/TmsModel.h\"\n\n";
    auto recs = byNamespace(recordOrder);
    auto ens = byNamespace(enumOrder);
    std::set<std::string> nss;
    for (auto& [k, v] : recs)
        nss.insert(k);
    for (auto& [k, v] : ens)
        nss.insert(k);
    // Enumerations and forward declarations first: records of different namespaces refer to one another.
    for (const std::string& n : nss) {
        o << "namespace " << root << "::" << n << " {\n";
        for (const std::string& k : ens[n]) {
            const Enum& e = enums.at(k);
            o << "enum class " << e.name << " : int32_t {";
            std::set<std::string> ids;
            for (size_t i = 0; i < e.values.size(); ++i) {
                const std::string id = asciiIdent(e.values[i], k);
                if (!ids.insert(id).second)
                    die(k, "two values fold to " + id);
                o << (i ? ", " : " ") << id;
            }
            o << " };\nusing ArrayOf" << e.name << " = std::vector<" << e.name << ">;\n";
        }
        for (const std::string& k : recs[n])
            o << "class " << nameOf(k) << "2;\nclass " << nameOf(k) << ";\nusing ArrayOf" << nameOf(k)
              << " = std::vector<std::unique_ptr<" << nameOf(k) << "2>>;\n";
        o << "} // namespace " << root << "::" << n << "\n\n";
    }
    for (const std::string& k : enumOrder)
        o << "template <> const ::soap::TEnumInfo& ::soap::EnumInfoOf<" << qual(k) << ">();\n";
    o << "\n";
    for (const std::string& n : nss) {
        if (recs[n].empty())
            continue;
        o << "namespace " << root << "::" << n << " {\n\n";
        for (const std::string& k : recs[n])
            declareClass(o, k);
        o << "} // namespace " << root << "::" << n << "\n\n";
    }
    return o.str();
}

std::string cString(const std::string& s) {
    // UTF-8 bytes as octal escapes, so that the source stays ASCII.
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string typesSource() {
    std::ostringstream o;
    o << kBanner << "#include \"" << includeDir << "/" << typesName << ".h\"\n\n#include <cstddef>\n\n"
      << "// The descriptor rows hold field offsets of classes on the polymorphic remotable base: single\n"
         "// inheritance without virtual bases, which GCC and Clang lay out as plain structs.\n"
         "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";
    for (const std::string& k : enumOrder) {
        const Enum& e = enums.at(k);
        o << "template <> const ::soap::TEnumInfo& ::soap::EnumInfoOf<" << qual(k) << ">() {\n"
          << "    static const char* const values[] = {";
        for (size_t i = 0; i < e.values.size(); ++i)
            o << (i ? ", " : "") << cString(e.values[i]);
        o << "};\n    static const ::soap::TEnumInfo info = ::tms::MakeEnum(" << quote(e.name) << ", values, "
          << e.values.size() << ");\n    return info;\n}\n";
    }
    o << "\n";
    for (const auto& [n, keys] : byNamespace(recordOrder)) {
        o << "namespace " << root << "::" << n << " {\n\n";
        for (const std::string& k : keys) {
            const Record& r = records.at(k);
            const std::string cls = r.name + "2";
            bool owns = false;
            for (const Member& m : r.members)
                owns = owns || ownsObject(m.type, r.where);
            if (owns)
                o << cls << "::~" << cls << "() {\n    ::soap::ReleaseMembers(*this, ClassInfo());\n}\n";
            else
                o << cls << "::~" << cls << "() = default;\n";
            o << "const ::soap::TTypeInfo& " << cls << "::ClassInfo() {\n    using C = " << cls << ";\n"
              << (r.members.empty() ? "    static const ::soap::TTypeInfo info = ::soap::MakeTypeInfo<C>(" +
                                          quote(cls) + ", {});\n    return info;\n}\n"
                                    : "    static const ::tms::TMemberRow rows[] = {\n");
            for (const Member& m : r.members) {
                const std::string vt = valueType(m.type, r.where);
                o << "        {" << quote(m.name) << ", " << vt << ", " << m.flags << ", offsetof(C, F"
                  << m.name << "), ";
                if (m.flags & 1)
                    o << "offsetof(C, F" << m.name << "_Specified)";
                else
                    o << "::tms::kNoFlag";
                o << "},\n";
            }
            if (!r.members.empty())
                o << "    };\n    static const ::soap::TTypeInfo info = ::tms::BuildTypeInfo<C>("
                  << quote(cls) << ", rows);\n    return info;\n}\n";
            o << "const ::soap::TTypeInfo& " << r.name << "::ClassInfo() {\n"
              << "    static const ::soap::TTypeInfo info = ::tms::BuildElementInfo<" << r.name << ">("
              << quote(r.name) << ", &" << cls << "::ClassInfo);\n    return info;\n}\n";
            defineSetters(o, k);
            o << "\n";
        }
        o << "} // namespace " << root << "::" << n << "\n\n";
    }
    return o.str();
}

// A parameter's C++ type in an operation's signature.
std::string paramType(const Param& p, const std::string& where) {
    const Kind k = kindOf(p.type, where);
    if (k == Kind::Record)
        return "const " + qual(p.type, "2") + "*";
    if (k == Kind::Enum || isPlain(p.type))
        return cppType(p.type, where);
    return "const " + cppType(p.type, where) + "&";
}

// An operation's result: a record, a list, or none.
std::string resultType(const Op& op, const std::string& where) {
    if (op.result == "none")
        return "void";
    if (kindOf(op.result, where) == Kind::List)
        return cppType(op.result, where);
    return "std::unique_ptr<" + qual(op.result, "2") + ">";
}

std::string signature(const Op& op, const std::string& where) {
    std::string s = op.name + "(";
    for (size_t i = 0; i < op.params.size(); ++i)
        s += (i ? ", " : "") + paramType(op.params[i], where) + " " + ident(op.params[i].name);
    return s + ")";
}

std::string portHeader(const Port& p) {
    std::ostringstream o;
    o << "#pragma once\n"
      << kBanner << "// The port type " << p.name << ", its proxy and the registration table of " << p.unit
      << ".\n#include <memory>\n#include <string>\n\n#include \"" << includeDir << "/" << typesName
      << ".h\"\n\n"
      << "namespace " << root << " {\n\n";
    o << "// Interface identifier {" << p.iid << "}.\nclass " << p.name
      << " : public ::soap::IInvokable {\npublic:\n";
    for (const Op& op : p.ops)
        o << "    virtual " << resultType(op, p.name) << " " << signature(op, p.name) << " = 0;\n";
    o << "};\n\n";
    o << "const ::soap::TIntfMetaData& " << p.name << "Info();\n"
      << "// A proxy on the caller's transport, or on a new one, pointed at the caller's address.\n"
      << "std::unique_ptr<" << p.name << "> Get" << p.name
      << "(const std::string& address, std::shared_ptr<::soap::THTTPRIO> rio = nullptr);\n"
      << "// What " << p.unit << " registers: the port type's values and every type that it reaches.\n"
      << "const ::tms::TUnitTable& " << p.unit << "Table();\n\n} // namespace " << root << "\n";
    return o.str();
}

std::string portSource(const Port& p) {
    const std::string& w = p.name;
    std::ostringstream o;
    o << kBanner << "#include \"" << includeDir << "/" << p.name
      << ".h\"\n\n#include \"platform/soap/SOAPHTTPClient.h\"\n\n"
      << "namespace " << root << " {\n\nusing namespace ::tms;\n\n";
    // Plain rows, turned into the metadata at run time: a braced initialiser of strings and vectors this
    // large is slow to compile.
    o << "const ::soap::TIntfMetaData& " << p.name << "Info() {\n    static const TParamRow params[] = {\n";
    size_t first = 0;
    std::ostringstream opRows;
    for (const Op& op : p.ops) {
        for (const Param& prm : op.params)
            o << "        {" << quote(prm.name) << ", " << valueType(prm.type, w) << "},\n";
        opRows << "        {" << quote(op.name) << ", " << first << ", " << op.params.size() << ", "
               << (op.result == "none" ? std::string("{}") : valueType(op.result, w)) << "},\n";
        first += op.params.size();
    }
    if (first == 0)
        o << "        {nullptr, {}},\n";
    o << "    };\n    static const TOperationRow operations[] = {\n" << opRows.str() << "    };\n";
    o << "    static const ::soap::TIntfMetaData info = BuildIntf(" << quote(p.name) << ", "
      << quote("{" + p.iid + "}") << ", operations, std::size(operations), params);\n    return info;\n}\n\n"
      << "namespace {\n\n";

    const std::string proxy = "T" + p.name + "Proxy";
    o << "class " << proxy << " final : public " << p.name << ", public ::soap::TInvokableProxy {\npublic:\n"
      << "    using ::soap::TInvokableProxy::TInvokableProxy;\n";
    for (const Op& op : p.ops) {
        if (op.result == "none")
            o << "    void " << signature(op, w) << " override {\n        CallNoResult(" << quote(op.name)
              << ", {";
        else
            o << "    " << resultType(op, w) << " " << signature(op, w) << " override {\n        return Call<"
              << resultType(op, w) << ">(" << quote(op.name) << ", {";
        for (size_t i = 0; i < op.params.size(); ++i)
            o << (i ? ", " : "") << "::soap::Arg(" << ident(op.params[i].name) << ")";
        o << "});\n    }\n";
    }
    o << "};\n\n} // namespace\n\n";
    o << "std::unique_ptr<" << p.name << "> Get" << p.name
      << "(const std::string& address, std::shared_ptr<::soap::THTTPRIO> rio) {\n"
      << "    if (!rio)\n        rio = std::make_shared<::soap::THTTPRIO>(nullptr);\n"
      << "    rio->URL = address;\n    return std::make_unique<" << proxy << ">(" << p.name
      << "Info(), std::move(rio));\n}\n\n";

    // Registration rows.
    Reach reach;
    o << "const TUnitTable& " << p.unit << "Table() {\n    static const TParamReg params[] = {\n";
    size_t nParams = 0;
    for (const Op& op : p.ops) {
        if (op.result != "none")
            reachType(reach, op.result, w);
        for (const Param& prm : op.params) {
            reachType(reach, prm.type, w);
            const Kind k = kindOf(prm.type, w);
            std::string ns = "{::tms::TNsRole::None, \"\"}", item;
            int flags = 0;
            if (k == Kind::Record) {
                ns = nsInit(nsOf(prm.type));
                flags = 4;
            } else if (k == Kind::List) {
                ns = listNsInit(prm.type);
                item = itemName(prm.type);
                flags = 4;
            } else if (k == Kind::Enum)
                ns = nsInit(nsOf(prm.type));
            else if (prm.type == "StreamBody")
                ns = "{::tms::TNsRole::Message, \"\"}";
            else if (prm.type == "string")
                flags = 4;
            else if (prm.nillable &&
                     (prm.type == "decimal" || prm.type == "dateTime" || prm.type == "boolean"))
                flags = 4;
            else
                continue; // int, and decimal, dateTime or boolean not nillable
            if (prm.nillable != (flags == 4))
                die(w + "." + op.name, "parameter " + prm.name + ": nillable does not match its type");
            o << "        {" << quote(op.name) << ", " << quote(prm.name) << ", " << ns << ", " << quote(item)
              << ", " << flags << "},\n";
            ++nParams;
        }
    }
    if (p.allTypes)
        for (const std::string& r : recordOrder)
            reachType(reach, r, w);
    if (nParams == 0)
        o << "        {nullptr, nullptr, {}, nullptr, 0},\n";
    o << "    };\n    static const TListReg lists[] = {\n";
    for (const std::string& l : reach.lists) {
        if (l == "StreamBody")
            o << "        {&::soap::ListInfoOf<::soap::TByteDynArray>, {::tms::TNsRole::Message, \"\"}, "
                 "\"StreamBody\"},\n";
        else
            o << "        {&::soap::ListInfoOf<" << cppType(l, w) << ">, " << listNsInit(l) << ", "
              << quote(listXmlName(l)) << "},\n";
    }
    o << "    };\n    static const TEnumReg enumerations[] = {\n";
    for (const std::string& e : reach.enums)
        o << "        {&::soap::EnumInfoOf<" << qual(e) << ">, " << nsInit(nsOf(e)) << ", "
          << quote(nameOf(e)) << "},\n";
    o << "    };\n    static const TClassReg classes[] = {\n";
    std::vector<std::string> props;
    for (const std::string& r : reach.records) {
        const Record& rec = records.at(r);
        o << "        {&" << qual(r, "2") << "::ClassInfo, &" << qual(r) << "::ClassInfo, " << nsInit(rec.ns)
          << ", " << quote(rec.name) << ", " << (rec.wrapper ? "true" : "false") << "},\n";
        for (const Member& m : rec.members)
            if (kindOf(m.type, rec.where) == Kind::List)
                props.push_back("        {&" + qual(r, "2") + "::ClassInfo, " + quote(m.name) + ", " +
                                quote(itemName(m.type)) + "},\n");
    }
    o << "    };\n    static const TPropReg props[] = {\n";
    for (const std::string& s : props)
        o << s;
    o << "    };\n";
    const std::string service = p.service.empty() ? "{::tms::TNsRole::Service, \"\"}"
                                                  : "{::tms::TNsRole::Literal, " + quote(p.service) + "}";
    // An empty table is a null pointer and a count of 0.
    auto rowsOf = [](const std::string& name, bool empty) {
        return empty ? std::string("nullptr, 0") : name + ", std::size(" + name + ")";
    };
    o << "    static const TUnitTable table{" << quote(p.name) << ", &" << p.name << "Info, params, "
      << nParams << ", " << rowsOf("lists", reach.lists.empty()) << ", "
      << rowsOf("enumerations", reach.enums.empty()) << ", " << rowsOf("classes", reach.records.empty())
      << ", " << rowsOf("props", props.empty()) << ", " << service << ", "
      << (p.noAction ? "nullptr" : quote(p.action)) << ", " << (p.infos ? "true" : "false")
      << "};\n    return table;\n}\n\n} // namespace " << root << "\n";
    // Tables left without a row are not declared.
    std::string text = o.str();
    for (const char* table :
         {"TListReg lists", "TEnumReg enumerations", "TClassReg classes", "TPropReg props"}) {
        const std::string empty = std::string("    static const ") + table + "[] = {\n    };\n";
        if (const auto at = text.find(empty); at != std::string::npos)
            text.erase(at, empty.size());
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    for (; first + 1 < argc && std::string(argv[first]).rfind("--", 0) == 0; first += 2) {
        const std::string opt = argv[first];
        if (opt == "--root")
            root = argv[first + 1];
        else if (opt == "--dir")
            includeDir = argv[first + 1];
        else if (opt == "--types")
            typesName = argv[first + 1];
        else
            die("usage", "unknown option " + opt);
    }
    if (argc - first < 2)
        die("usage", "tms_soap_gen [--root NS] [--dir DIR] [--types NAME] OUTPUT_DIR TABLE...");
    const std::string out = argv[first];
    for (int i = first + 1; i < argc; ++i)
        readTable(argv[i]);
    // Wrappers named their Objeto type before every enumeration was read: settle the occurrence now.
    for (auto& [k, r] : records)
        if (r.wrapper && r.members.size() == 5) {
            const std::string& t = r.members[3].type;
            r.members[3].flags = (t == "int" || t == "boolean" || enums.count(t)) ? 1 : 5;
        }
    std::set<std::string> cppNames;
    for (const std::string& k : recordOrder) {
        for (const Member& m : records.at(k).members)
            kindOf(m.type, records.at(k).where);
        for (const std::string& n : {nameOf(k), nameOf(k) + "2", "ArrayOf" + nameOf(k)})
            if (!cppNames.insert(cppNs(nsOf(k)) + "::" + n).second)
                die(k, "C++ name used twice: " + n);
    }
    for (const std::string& k : enumOrder)
        for (const std::string& n : {nameOf(k), "ArrayOf" + nameOf(k)})
            if (!cppNames.insert(cppNs(nsOf(k)) + "::" + n).second)
                die(k, "C++ name used twice: " + n);
    writeFile(out + "/" + typesName + ".h", typesHeader());
    writeFile(out + "/" + typesName + ".cpp", typesSource());
    for (const Port& p : ports) {
        writeFile(out + "/" + p.name + ".h", portHeader(p));
        writeFile(out + "/" + p.name + ".cpp", portSource(p));
    }
    return 0;
}
