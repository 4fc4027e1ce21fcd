/*
 * Keeps one query row as a map of variants under upper-cased column names, so that writing through
 * Definir and reading meet on the same key whatever case the caller uses.
 */
#include "slips/window/U_LinhaBoleto.h"

#include "platform/db/DB.h"
#include "platform/rtl/SysUtils.h"

TLinhaBoleto::TLinhaBoleto(std::initializer_list<std::pair<const std::string, rtl::Variant>> Valores) {
    for (const auto& [coluna, valor] : Valores)
        Definir(coluna, valor);
}

rtl::Variant TLinhaBoleto::operator[](const std::string& Coluna) const {
    auto it = FValores.find(rtl::UpperCase(Coluna));
    return it == FValores.end() ? rtl::Variant() : it->second;
}

void TLinhaBoleto::Definir(const std::string& Coluna, const rtl::Variant& Valor) {
    FValores[rtl::UpperCase(Coluna)] = Valor;
}

std::string TLinhaBoleto::Texto(const std::string& Coluna) const {
    return (*this)[Coluna].AsString();
}

double TLinhaBoleto::Numero(const std::string& Coluna) const {
    const rtl::Variant v = (*this)[Coluna];
    return v.IsNull() ? 0.0 : v.AsFloat();
}

// Copies the values, so the row can still be read after the dataset moves or closes; of two fields
// with the same name the later one wins.
TLinhaBoleto LinhaDoDataSet(const db::TDataSet& DataSet) {
    TLinhaBoleto linha;
    for (const db::TField* campo : DataSet.Fields())
        linha.Definir(campo->FieldName(), campo->Value());
    return linha;
}
