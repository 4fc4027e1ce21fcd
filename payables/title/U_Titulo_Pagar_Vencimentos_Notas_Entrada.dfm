inherited F_Titulo_Pagar_Vencimentos_Notas_Entrada: TF_Titulo_Pagar_Vencimentos_Notas_Entrada
  Width = 760
  Height = 360
  Caption = 'Vencimentos da Nota de Entrada'
  object Q_VencimentosNotaEntrada: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_VencimentosNotaEntrada: TDataSource
    DataSet = Q_VencimentosNotaEntrada
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    DataSource = DS_VencimentosNotaEntrada
    Columns = <
      item
        FieldName = 'ORIGEM'
        Title.Caption = 'Origem'
      end
      item
        FieldName = 'SEQUENCIAL_TITULO_PAGAR'
        Title.Caption = 'Chave'
      end
      item
        FieldName = 'CODIGO_ESPECIE'
        Title.Caption = 'Espécie'
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Número Título'
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emissão'
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
      end
      item
        FieldName = 'VALOR_ABERTO'
        Title.Caption = 'Aberto'
      end
      item
        FieldName = 'VALOR_LIQUIDADO'
        Title.Caption = 'Liquidado'
      end>
  end
end
