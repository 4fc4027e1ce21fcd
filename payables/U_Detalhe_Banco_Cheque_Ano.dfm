inherited F_Detalhe_Banco_Cheque_Ano: TF_Detalhe_Banco_Cheque_Ano
  Caption = 'Detalhes do Ano...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_ANO'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_ANO'
  end
  object Q_Caracteres: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Caracteres: TDataSource
    DataSet = Q_Caracteres
  end
  object lblCaracteres: TLabel
    Left = 176
    Top = 52
    Width = 90
    Height = 14
    Caption = 'Qtd. Caracteres'
  end
  object DBLookupComboBox1: TDBLookupComboBox
    Left = 176
    Top = 68
    Width = 100
    Height = 21
    DataSource = DS_Banco
    DataField = 'ANO_QUANTIDADE_CASAS'
    ListSource = DS_Caracteres
    KeyField = 'CODIGO'
    ListField = 'DESCRICAO'
  end
end
