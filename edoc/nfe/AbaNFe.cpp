#include "edoc/nfe/AbaNFe.h"

AbaNFe::AbaNFe(IContextoNFeEdoc& contexto, TTX2NFe& tx2)
    : AbaEdocBase(contexto), contexto_(contexto), vQuantidadeReentrega(contexto.QuantidadeReentrega()),
      TX2(&tx2) {}
