inherited F_Detalhe_Banco_Cheque_Extenso: TF_Detalhe_Banco_Cheque_Extenso
  Caption = 'Detalhes do Extenso 1...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_EXTENSO1'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_EXTENSO1'
  end
end
