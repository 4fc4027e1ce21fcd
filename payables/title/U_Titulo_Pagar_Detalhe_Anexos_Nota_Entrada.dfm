inherited F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada
  Width = 640
  Height = 360
  Caption = 'Titulo Pagar Detalhe Anexos Nota Entrada'
  object Q_NotaEntradaAnexos: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_NotaEntradaAnexos: TDataSource
    DataSet = Q_NotaEntradaAnexos
  end
  object cxGridAnexos: TcxGrid
    Align = alClient
    object cxGridAnexosDBTV: TcxGridDBTableView
      DataController.DataSource = DS_NotaEntradaAnexos
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      object cxGridAnexosDBTVORIGEM: TcxGridDBColumn
        Caption = 'Origem'
        Width = 160
        DataBinding.FieldName = 'ORIGEM'
      end
      object cxGridAnexosDBTVDESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        Width = 260
        DataBinding.FieldName = 'DESCRICAO'
        Properties.Kind = pkMemo
        Properties.ReadOnly = True
      end
      object cxGridAnexosDBTVNOME_ARQUIVO: TcxGridDBColumn
        Caption = 'Arquivo'
        Width = 180
        DataBinding.FieldName = 'NOME_ARQUIVO'
        Properties.Kind = pkHyperLink
        Properties.ReadOnly = True
      end
    end
    object cxGridAnexosLevel1: TcxGridLevel
      GridView = cxGridAnexosDBTV
    end
  end
end
