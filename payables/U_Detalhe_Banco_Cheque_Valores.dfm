inherited F_Detalhe_Banco_Cheque_Valores: TF_Detalhe_Banco_Cheque_Valores
  Caption = 'Detalhes do Valor...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_VALOR'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_VALOR'
  end
end
