#pragma once
// One row of a slip query, read by column name: the mapping and the tag replacement work on it,
// so a row of the database and a row written for a case read the same way.
#include <map>
#include <string>

#include "platform/rtl/Variant.h"

namespace db {
class TDataSet;
}

class TLinhaBoleto {
public:
    TLinhaBoleto() = default;
    TLinhaBoleto(std::initializer_list<std::pair<const std::string, rtl::Variant>> Valores);

    // Null for a column the row does not have; names compare in upper case.
    rtl::Variant operator[](const std::string& Coluna) const;
    void Definir(const std::string& Coluna, const rtl::Variant& Valor);
    bool Vazia() const { return FValores.empty(); }

    std::string Texto(const std::string& Coluna) const;
    // Null as 0; a text that is not a number raises EConvertError.
    double Numero(const std::string& Coluna) const;

private:
    std::map<std::string, rtl::Variant> FValores;
};

// The current record of the dataset, every field under its name.
TLinhaBoleto LinhaDoDataSet(const db::TDataSet& DataSet);
