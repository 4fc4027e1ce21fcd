inherited F_HistoricoAlteracaoNFEntrada: TF_HistoricoAlteracaoNFEntrada
  Width = 780
  Height = 420
  Caption = 'Histórico de alterações Efetuadas...'
  object Q_Historico: TQuery
    DatabaseName = 'Data_Base'
    SQL = (
      '/*PRG# 6773*/ SELECT * FROM ('
      'SELECT H.DATA, H.USUARIO, H.NOME_TABELA, H.NOME_CAMPO,'
      '       SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR,'
      '       SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO'
      '  FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H'
      ' WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA'
      ' ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO'
      ')')
  end
  object dsHistorico: TDataSource
    DataSet = Q_Historico
  end
  inherited Panel_ToolBar: TPanel
    Width = 780
    inherited Panel_TopToolBar: TPanel
      Width = 780
      inherited ToolBar1: TToolBar
        Width = 780
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 780
    end
  end
  object DBGrid1: TDBGrid
    Top = 44
    Width = 780
    Height = 376
    Align = alClient
    DataSource = dsHistorico
    ReadOnly = True
    Columns = <
      item
        FieldName = 'DATA'
        Title.Caption = 'Data'
        Width = 120
      end
      item
        FieldName = 'USUARIO'
        Title.Caption = 'Usuário'
        Width = 90
      end
      item
        FieldName = 'NOME_TABELA'
        Title.Caption = 'Tabela'
        Width = 110
      end
      item
        FieldName = 'NOME_CAMPO'
        Title.Caption = 'Campo'
        Width = 120
      end
      item
        FieldName = 'VALOR_ANTERIOR'
        Title.Caption = 'Valor Anterior'
        Width = 160
      end
      item
        FieldName = 'VALOR_NOVO'
        Title.Caption = 'Valor Novo'
        Width = 160
      end>
  end
end
